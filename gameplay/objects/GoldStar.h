#pragma once
// One of the level's three gold stars. It bobs on the beat and is taken by the runner;
// a star stored in an earlier run stays as an inert placeholder.
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/render/SpriteBase.h"

class GoldStar : public engine::Behaviour {
 public:
  const char* TypeName() const override { return "GoldStar"; }

  engine::Handle<engine::SpriteBase> _starSprite;
  engine::Handle<engine::SpriteBase> _backgroundSprite;
  engine::Handle<engine::Renderer> _meshRendererStars;
  engine::Handle<engine::Renderer> _meshRendererBackground;
  engine::Handle<engine::Collider2D> _collider;

  // Raised with the star's world position when the runner takes it.
  static engine::Event<engine::Vector3> Collected;

  bool _isActive = false;
  engine::Vector3 _startPosition;
  int _index = 0;

  // Rank by x within the level: the star's slot in the stored and the collected stars.
  void SetIndex(int index);
  void SetActive(bool isActive);
  void SetCollected(bool isCollected);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void OnBeat(float value);
  void OnRestart(bool fromCheckpoint);
  bool StoredAsCollected() const;
  bool subscribed_ = false;
};
