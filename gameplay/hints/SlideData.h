#pragma once
// One slide of the slide-show popups: a picture by sprite name and a text that is
// looked up when the slide is shown, so it follows the current language.
#include <functional>
#include <string>
#include <utility>

struct SlideData {
  std::string PictureName;
  std::function<std::string()> Text;

  SlideData(std::string pictureName, std::function<std::string()> text)
      : PictureName(std::move(pictureName)), Text(std::move(text)) {}
};
