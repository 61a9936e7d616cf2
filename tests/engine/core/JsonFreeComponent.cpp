/*
 * Registers the Lamp component, its Spot records and its Mood names using only the template
 * header, and proves at compile time that this header leaves the JSON type incomplete.
 */
#include "JsonFreeComponent.h"

#include "engine/Template.h"

namespace json_free {
namespace {

// Fails the build if the template header brings the whole parser back.
template <typename T>
concept Complete = requires {
  sizeof(T);
};
// Applying sizeof to a type that is only declared makes the concept false, so this holds just
// while Json has no definition here.
static_assert(!Complete<engine::Json>, "engine/Template.h must not include the JSON parser");

}  // namespace

void RegisterLamp() {
  engine::EnumRegistry::Register<Mood>({{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});
  engine::RegisterRecord<Spot>(
      [](engine::FieldTable<Spot>& f) { f.Field("x", &Spot::x).Field("label", &Spot::label); });
  // The strings are the keys looked up in the JSON, so they must match the prefab text.
  engine::ComponentRegistry::Register<Lamp>("Lamp", [](engine::FieldTable<Lamp>& f) {
    f.Field("on", &Lamp::on)
        .Field("power", &Lamp::power)
        .Field("serial", &Lamp::serial)
        .Field("phase", &Lamp::phase)
        .Field("title", &Lamp::title)
        .Field("mood", &Lamp::mood)
        .Field("size", &Lamp::size)
        .Field("tint", &Lamp::tint)
        .Field("spots", &Lamp::spots)
        .Field("groups", &Lamp::groups)
        .Field("target", &Lamp::target);
  });
}

}  // namespace json_free
