/*
 * Tells the template loader how to fill a level's event list: the position, marker colour and
 * actions of an event, and the component that holds the list.
 */
#include "gameplay/music/MusicEvents.h"

#include "engine/Template.h"

void RegisterMusicEvents() {
  engine::RegisterRecord<Events>([](engine::FieldTable<Events>& f) {
    f.Field("position", &Events::position)
        .Custom("markerColor",
                [](Events& e, const engine::Json& j, engine::FieldContext& c) {
                  engine::Color color;
                  // A colour that can't be read fails the field and leaves the event's marker as
                  // it was.
                  if (!engine::FieldCodec<engine::Color>::Read(j, color, c)) return false;
                  // Set through the setter, so an alpha of 0.3 in the data becomes 1.
                  e.SetMarkerColor(color);
                  return true;
                })
        .Field("actions", &Events::actions);
  });
  engine::ComponentRegistry::Register<MusicEvents>("MusicEvents", [](engine::FieldTable<MusicEvents>& f) {
    f.Field("eventsList", &MusicEvents::eventsList);
  });
}

// Out of line so the type, and the registration above, live in this file.
MusicEvents::~MusicEvents() = default;
