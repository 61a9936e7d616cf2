#pragma once
// Marks a template's component as poolable; its run-time class is the pool's key. The
// three extensions let a piece react when it is made, handed out and given back.

namespace Tarnwick::UI {

class IRecyclable {
 public:
  virtual ~IRecyclable() = default;
};

class ICreatable : public virtual IRecyclable {
 public:
  virtual void OnCreate() = 0;
};

class IReceivable : public virtual IRecyclable {
 public:
  virtual void OnReceived() = 0;
};

class IReleasable : public virtual IRecyclable {
 public:
  virtual void OnReleased() = 0;
};

}  // namespace Tarnwick::UI
