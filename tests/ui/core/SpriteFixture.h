/*
 * Builds a texture and a JSON description of named rectangles on it, and turns the two into one
 * sprite collection shared by its callers.
 */
#pragma once
// A small in-memory sprite collection: every button sprite has "_pressed" and "_light"
// companions except "Plain".
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/gfx/Texture.h"
#include "engine/render/SpriteCollection.h"

namespace ui_test {

inline std::shared_ptr<engine::SpriteCollection> ButtonSprites() {
  // Built on the first call and kept for the rest of the process, so a change made to it by one
  // test is seen by later ones.
  static std::shared_ptr<engine::SpriteCollection> collection = [] {
    auto texture = engine::gfx::Texture::Create(128, 128);
    nlohmann::json sprites = nlohmann::json::array();
    const char* names[] = {"Button",        "Button_pressed", "Button_light", "Other",
                           "Other_pressed", "Other_light",    "Plain",        "Shadow"};
    int i = 0;
    for (const char* n : names) {
      // Four sprites to a row in cells of 32 x 32: Other_light has index 5, so it sits at x = 32,
      // y = 32. Four cells fill the texture's width of 128.
      sprites.push_back(
          {{"name", n}, {"rect", {(i % 4) * 32, (i / 4) * 32, 32, 16}}, {"border", {4, 4, 4, 4}}});
      ++i;
    }
    std::string error;
    auto c = engine::SpriteCollection::FromJson({{"sprites", sprites}}, texture, "ButtonSprites", error);
    return c;
  }();
  return collection;
}

}  // namespace ui_test
