#pragma once
// The trail of stars taken in this run: it follows the runner along the path the runner
// took a few samples ago, one holder per star.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "gameplay/objects/FlyingStar.h"
#include "ui/core/Element.h"
#include "ui/core/IRecyclable.h"

class FlyingStarsController : public Tarnwick::UI::Element,
                              public Tarnwick::UI::IReceivable,
                              public Tarnwick::UI::IReleasable {
 public:
  const char* TypeName() const override { return "FlyingStarsController"; }

  // One holder per trail slot; at most 3, since holder i follows sample i + 1.
  std::vector<engine::Handle<engine::Transform>> _containers;
  int _skipFramesCount = 5;
  engine::Vector3 _pivotOffset;
  std::vector<engine::Handle<FlyingStar>> Stars;
  // Newest first; the count never changes.
  std::vector<engine::Vector3> Positions = std::vector<engine::Vector3>(4);
  int _framesSkipped = 0;

  // Where the trail starts: the runner plus the pivot offset.
  engine::Vector3 CharacterPosition() const;

  void OnReceived() override;
  void OnReleased() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnStarAppear(engine::Vector3 position);
  void OnRestart(bool fromCheckpoint);
  void OnGameFinished();
  void Unsubscribe();
  bool subscribed_ = false;
};
