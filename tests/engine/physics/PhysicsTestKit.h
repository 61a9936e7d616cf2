/*
 * Builds box objects and dynamic bodies for the tests and keeps a log of the contact hooks that
 * reach an object. A test attaches a Recorder, steps the app, then reads the log by hook name,
 * order or frame. Each hook appends its entry through Note first, and only then do the enter hooks
 * run the test's callback, which may disable or destroy objects.
 */
#pragma once
// Small scenes for the physics tests: bodies, colliders and a behaviour that records
// every contact hook it receives.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

// Holds the name as a string and not a pointer, so an entry can still be read after the other
// object is destroyed.
struct Hit {
  std::string hook;
  std::string other;  // the other object's name
  int64_t frame;
};

class Recorder : public engine::Behaviour {
 public:
  std::vector<Hit> hits;
  std::function<void(const engine::Collision2D&)> onCollisionEnter;
  std::function<void(engine::Collider2D*)> onTriggerEnter;
  // Overwritten by every collision enter; trigger hooks leave it alone.
  engine::Collision2D lastEnter;

  // The match is exact, and the stored names drop the "On" and "2D" of the methods:
  // "TriggerEnter", not "OnTriggerEnter2D". A misspelt name simply counts 0.
  int Count(const std::string& hook) const {
    int n = 0;
    for (auto& h : hits) n += h.hook == hook;
    return n;
  }
  // Gives -1 when the hook never came, so check the count too before comparing two frames.
  int64_t FirstFrame(const std::string& hook) const {
    for (auto& h : hits)
      if (h.hook == hook) return h.frame;
    return -1;
  }

  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    Note("CollisionEnter", c.gameObject());
    lastEnter = c;
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionStay2D(const engine::Collision2D& c) override { Note("CollisionStay", c.gameObject()); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Note("CollisionExit", c.gameObject()); }
  void OnTriggerEnter2D(engine::Collider2D* c) override {
    Note("TriggerEnter", c->gameObject());
    if (onTriggerEnter) onTriggerEnter(c);
  }
  void OnTriggerStay2D(engine::Collider2D* c) override { Note("TriggerStay", c->gameObject()); }
  void OnTriggerExit2D(engine::Collider2D* c) override { Note("TriggerExit", c->gameObject()); }

 private:
  void Note(const char* hook, engine::GameObject* other) {
    hits.push_back({hook, other ? other->name() : "?", engine::Time::frameCount()});
  }
};

inline engine::GameObject* MakeBox(const std::string& name, engine::Vector3 position, engine::Vector2 size,
                                   int layer = 0) {
  engine::GameObject* g = engine::GameObject::Create(name);
  g->SetLayer(layer);
  g->transform()->SetPosition(position);
  g->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  return g;
}

// Rotation is frozen so boxes stay upright and resting heights follow from their sizes.
inline engine::Rigidbody2D* MakeDynamic(engine::GameObject* g, float mass = 1) {
  auto* rb = g->AddComponent<engine::Rigidbody2D>();
  rb->SetMass(mass);
  rb->SetFreezeRotation(true);
  return rb;
}

}  // namespace physics_test
