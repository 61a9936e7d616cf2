/*
 * Lends out character views and takes them back for reuse, with a list of free views per type.
 * GetCharacter takes a pooled view if one still exists and otherwise instantiates a prefab;
 * ReleaseCharacter parks the view, inactive, under a root that survives scene changes. Views on
 * loan are not tracked, so the caller must return each under the type it asked for.
 */
#include "meta/characters/CharacterTypeHelper.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "meta/CharacterView.h"
#include "meta/characters/CharacterStorage.h"

namespace {

std::map<CharacterType, std::vector<engine::Handle<CharacterView>>>& Pool() {
  static std::map<CharacterType, std::vector<engine::Handle<CharacterView>>> pool;
  return pool;
}

engine::Handle<engine::GameObject>& PoolRoot() {
  static engine::Handle<engine::GameObject> root;
  return root;
}

engine::Transform* Root() {
  auto& root = PoolRoot();
  // The handle is tested on each call, so the root is made again if it has been destroyed.
  if (!root) {
    engine::GameObject* g = engine::GameObject::Create("CharactersPool");
    engine::DontDestroyOnLoad(g);
    g->transform()->SetPosition({1000, 1000, 0});
    root = g;
  }
  return root->transform();
}

}  // namespace

CharacterView* CharacterTypeHelper::GetCharacter(CharacterType type) {
  CheckCharacterType(type, "CharacterTypeHelper::GetCharacter");
  auto& free = Pool()[type];
  while (!free.empty()) {
    CharacterView* view = free.back().Get();
    // Removed before the null test, so handles to destroyed views leave the list and the loop
    // ends.
    free.pop_back();
    if (!view) continue;  // destroyed with a scene while it was out
    view->gameObject()->SetActive(true);
    view->OnReceived();  // dressed in the character's level as it is now
    return view;
  }
  std::string path = "Characters/" + CharacterTypeName(type);
  auto prefab = engine::Resources::Load<engine::Prefab>(path);
  if (!prefab) {
    engine::Log::Warning("[CharacterTypeHelper] No view for " + CharacterTypeName(type) + ", using MusicBoy");
    // Only the prefab is replaced; the view is still given the requested type below.
    prefab = engine::Resources::Load<engine::Prefab>("Characters/MusicBoy");
  }
  if (!prefab) {
    engine::Log::Error("[CharacterTypeHelper] Can't load character view: " + path);
    return nullptr;
  }
  engine::GameObject* g = engine::Instantiate(*prefab, Root());
  CharacterView* view = g ? g->GetComponent<CharacterView>() : nullptr;
  if (!view) {
    engine::Log::Error("[CharacterTypeHelper] " + path + " has no CharacterView");
    // Without this, an object nobody can use would stay under the pool's root.
    if (g) engine::Destroy(g);
    return nullptr;
  }
  // A made view dressed itself when it woke; the stored type only matters to a view
  // class without its own.
  view->SetType(type);
  return view;
}

void CharacterTypeHelper::ReleaseCharacter(CharacterType type, CharacterView* view) {
  CheckCharacterType(type, "CharacterTypeHelper::ReleaseCharacter");
  if (!view) return;
  auto& free = Pool()[type];
  for (auto& h : free)
    if (h == view) return;  // never pooled twice
  // Runs while the view is still active and under its old parent, before it is parked.
  view->OnReleased();
  view->transform()->SetParent(Root(), false);
  view->gameObject()->SetActive(false);
  free.push_back(view);
}
