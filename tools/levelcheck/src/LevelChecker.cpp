/*
 * Loads one level map, runs a fixed series of checks over it and returns the problems found. A run
 * object made for each map first indexes the objects by class, then expands and test-builds their
 * templates, gathering on the way the killer boxes and ground triggers that later steps read. The
 * pit, sliding block and soundtrack checks follow. Expanded templates are cached in the checker
 * and shared by its maps, while the indexes and findings last for one map.
 */
#include "tools/levelcheck/src/LevelChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>

#include "engine/File.h"
#include "engine/Log.h"
#include "engine/Modules.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/tiled/TiledMapLoader.h"
#include "gameplay/Registration.h"
#include "gameplay/camera/LayerHelper.h"
#include "gameplay/level/LevelMapBuilder.h"
#include "tools/levelcheck/src/EventsChecker.h"
#include "tools/levelcheck/src/KillFloorCheck.h"
#include "tools/levelcheck/src/Soundtrack.h"

namespace levelcheck {
namespace {

using Json = nlohmann::json;

// Points into the loaded map and owns nothing, so the map must outlive every Placed made from it.
struct Placed {
  const engine::TiledObject* object = nullptr;
  const engine::TiledLayer* layer = nullptr;
  engine::Vector2 centre;
};

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// "object 12 "KillFloor301" (Killer) at (301.0, 0.5)", in map-local world units.
std::string Describe(const Placed& p) {
  std::string s = "object " + std::to_string(p.object->id);
  if (!p.object->name.empty()) s += " \"" + p.object->name + "\"";
  if (!p.object->type.empty()) s += " (" + p.object->type + ")";
  return s + " at (" + Num(p.centre.x) + ", " + Num(p.centre.y) + ")";
}

std::string List(const std::vector<Placed>& items) {
  std::string s;
  for (const Placed& p : items) s += (s.empty() ? "" : ", ") + Describe(p);
  return s;
}

// The layer may be given as a number or as a name; a name goes through the same lookup that
// template nodes use. A missing property, or one of another type, counts as not Ground.
bool NamesGround(const engine::TiledProperties& properties) {
  const engine::TiledProperty* p = properties.Find("layer");
  if (!p) return false;
  if (p->type == engine::TiledPropertyType::Int) return std::get<int>(p->value) == LayerHelper::Ground;
  if (p->type == engine::TiledPropertyType::String)
    return TemplateExpander::LayerOf(std::get<std::string>(p->value)) == LayerHelper::Ground;
  return false;
}

// Builds a template the way a level load does, and hands back the error it logs.
std::string ProbeTemplate(const Json& node, const std::string& file) {
  std::mutex lock;
  std::string error;
  // The callback captures locals by reference, so it must be removed before this function returns.
  // Only the first error is kept, and the mutex covers messages logged from another thread.
  int id = engine::Log::AddThreadedCallback(
      [&](const std::string& message, const std::string&, engine::LogType type) {
        std::lock_guard<std::mutex> guard(lock);
        if (type == engine::LogType::Error && error.empty()) error = message;
      });
  bool ok = engine::Prefab::FromJson(node, file) != nullptr;
  engine::Log::RemoveThreadedCallback(id);
  if (ok) return {};
  // The prefix is cut so that the message reads on after the object's description. A failure that
  // logged no error still gets a text, since an empty result means success to the caller.
  const std::string prefix = "Template error: ";
  if (error.rfind(prefix, 0) == 0) error = error.substr(prefix.size());
  return error.empty() ? "the template does not build" : error;
}

// State of one map's check. It holds the map and the template cache by reference, so both must
// outlive it. Run adds to the members and moves the problems out at the end, so each object serves
// for one call.
class MapRun {
 public:
  MapRun(const std::string& name, const engine::TiledMap& map, TemplateExpander& templates)
      : name_(name), map_(map), templates_(templates) {}

  std::vector<Problem> Run(const std::string& mapFile);

 private:
  void Report(const std::string& message, int objectId = 0) {
    problems_.push_back({name_, objectId, message});
  }
  void Collect();
  void CheckCounts();
  void CheckObject(const Placed& p);
  void CheckPits();
  void CheckSlidingBlocks();
  void CheckSoundtrack(const std::string& mapFile);
  // Gives the object only when its class occurs exactly once. Callers then skip checks that need
  // an unambiguous start or finish; CheckCounts reports the wrong count itself.
  const Placed* Only(const std::string& type) const {
    auto it = byClass_.find(type);
    return it != byClass_.end() && it->second.size() == 1 ? &it->second.front() : nullptr;
  }

  std::string name_;
  const engine::TiledMap& map_;
  TemplateExpander& templates_;
  std::vector<Placed> all_;
  std::map<std::string, std::vector<Placed>> byClass_;
  std::vector<KillBox> killers_;
  // Ground-layer triggers, reported once per template node with the first object placing it.
  std::map<std::string, std::vector<Placed>> groundTriggers_;
  std::set<std::string> probed_;
  std::vector<Problem> problems_;
};

void MapRun::Collect() {
  for (const engine::TiledLayer& layer : map_.layers) {
    if (layer.type != engine::TiledLayerType::Object) continue;
    for (const engine::TiledObject& object : layer.objects) {
      Placed p{&object, &layer, map_.ObjectCenter(object)};
      all_.push_back(p);
      byClass_[object.type].push_back(p);
    }
  }
}

void MapRun::CheckCounts() {
  struct Rule {
    const char* type;
    size_t count;
    const char* words;
  };
  for (const Rule& r : {Rule{"PlayerStart", 1, "exactly one"}, Rule{"Finish", 1, "exactly one"},
                        Rule{"GoldStar", 3, "exactly three"}}) {
    const std::vector<Placed>& found = byClass_[r.type];
    if (found.size() == r.count) continue;
    if (found.empty())
      Report(std::string("no \"") + r.type + "\" object; a level needs " + r.words);
    else
      Report(std::to_string(found.size()) + " \"" + r.type + "\" objects (" + List(found) +
                 "); a level needs " + r.words,
             found.front().object->id);
  }
}

// Rebuilds the template copy this object stands for and checks it in stages: class, template,
// property names, a real engine build, then triggers. A missing class or template ends the checks
// for the object, while a bad property is reported and left out so that the rest still get
// checked. A Killer also leaves its box for CheckPits.
void MapRun::CheckObject(const Placed& p) {
  const engine::TiledObject& o = *p.object;
  if (o.type == "PlayerStart") return;
  if (o.type.empty()) {
    Report(Describe(p) + ": has no class, so no template", o.id);
    return;
  }
  const std::string path = "Prefabs/" + o.type;
  std::string error;
  const Json* expanded = templates_.Expanded(path, error);
  if (!expanded) {
    Report(Describe(p) + ": " + error, o.id);
    return;
  }
  // The overrides the level load lays over the template's root components.
  std::map<std::string, Json> overrides;
  for (const engine::TiledProperty& prop : o.properties) {
    if (prop.name == "z") continue;
    const size_t dot = prop.name.find('.');
    // The split is at the first dot, so "A.b.c" gives component "A" and field "b.c". A name with
    // nothing before or after that dot is refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == prop.name.size()) {
      Report(Describe(p) + ": property '" + prop.name + "' must be Component.field", o.id);
      continue;
    }
    const std::string type = prop.name.substr(0, dot);
    if (!TemplateExpander::RootHasComponent(*expanded, type)) {
      Report(Describe(p) + ": property '" + prop.name + "' sets a " + type + ", which template '" + path +
                 "' does not carry",
             o.id);
      continue;
    }
    // Properties of the same component share one entry: BoxCollider2D.size and
    // BoxCollider2D.offset give a single BoxCollider2D object with both fields.
    Json& c = overrides[type];
    c["type"] = type;
    c[prop.name.substr(dot + 1)] = LevelMapBuilder::PropertyJson(prop);
  }
  Json node = {{"template", path}};
  if (!overrides.empty()) {
    node["components"] = Json::array();
    for (auto& [type, c] : overrides) node["components"].push_back(c);
  }
  // Unknown fields and values of the wrong kind: what the level load would refuse. The
  // plain template is built once per map; a copy with overrides once per object.
  if (!overrides.empty() || probed_.insert(path).second) {
    std::string built = ProbeTemplate(node, path);
    if (!built.empty()) Report(Describe(p) + ": " + built, o.id);
  }

  Json placed;
  if (!templates_.ExpandNode(node, placed, error)) return;
  // The key joins class and node path, as in "Killer|Killer/Zone", so that objects of one class
  // with the same offending node end up in one report, made by Run.
  for (const std::string& at : TemplateExpander::GroundTriggers(placed))
    groundTriggers_[o.type + "|" + at].push_back(p);
  const bool triggers = TemplateExpander::HasTrigger(placed);
  if (triggers && NamesGround(p.layer->properties))
    Report(Describe(p) + ": its object layer '" + p.layer->name +
               "' is on the Ground layer, and its template carries triggers",
           o.id);
  if (triggers && NamesGround(o.properties))
    Report(Describe(p) + ": is put on the Ground layer, and its template carries triggers", o.id);

  if (o.type == "Killer") {
    engine::Vector2 offset, size;
    if (TemplateExpander::RootBox(placed, offset, size)) {
      // A sized rectangle sizes the box, as the level load does.
      if (o.shape == engine::TiledObjectShape::Rectangle && o.width > 0 && o.height > 0 &&
          !o.properties.Has("BoxCollider2D.size"))
        size = map_.ObjectSize(o);
      // The box's middle is the object's centre moved by the collider's offset. With centre (10.5,
      // 0.5), no offset and size 4 by 1, the box spans x 8.5 to 12.5 and y 0 to 1, which reaches
      // into the bottom row.
      const engine::Vector2 c{p.centre.x + offset.x, p.centre.y + offset.y};
      killers_.push_back({c.x - size.x / 2, c.x + size.x / 2, c.y - size.y / 2, c.y + size.y / 2});
    }
  }
}

void MapRun::CheckPits() {
  const Placed* start = Only("PlayerStart");
  const Placed* finish = Only("Finish");
  if (!start || !finish) return;
  std::vector<const engine::TiledLayer*> ground;
  for (const engine::TiledLayer& layer : map_.layers)
    if (layer.type == engine::TiledLayerType::Tile && NamesGround(layer.properties) &&
        layer.properties.GetBool("collision"))
      ground.push_back(&layer);
  // Without a ground layer no column could count as solid, and every stretch without a Killer
  // would be reported as a pit; this one message replaces them.
  if (ground.empty()) {
    Report("no tile layer with \"layer\" Ground and \"collision\" true: the runner has nothing to run on");
    return;
  }
  // A gap's last column is inclusive, while its x range ends at that column's right edge: columns
  // 3-5 run from x 3.0 to 6.0.
  auto columns = [](const KillFloorCheck::Gap& g) {
    return (g.first == g.last ? "column " + std::to_string(g.first)
                              : "columns " + std::to_string(g.first) + "-" + std::to_string(g.last)) +
           " (x " + Num(static_cast<float>(g.first)) + " to " + Num(g.last + 1.0f) + ")";
  };
  for (const KillFloorCheck::Gap& g : KillFloorCheck::OpenColumns(
           map_, ground, KillFloorCheck::Edge::Bottom, start->centre.x, finish->centre.x, killers_))
    Report(
        "pit at " + columns(g) +
        " has no kill floor: no Ground tile in the bottom row, and no Killer rectangle reaches down to it");
  auto reversers = byClass_.find("GravityReverser");
  if (reversers == byClass_.end() || reversers->second.empty()) return;
  // Objects are stored in map order, not by position, so the leftmost reverser has to be searched
  // for; the ceiling is checked from there to the finish.
  float first = reversers->second.front().centre.x;
  for (const Placed& r : reversers->second) first = std::min(first, r.centre.x);
  for (const KillFloorCheck::Gap& g : KillFloorCheck::OpenColumns(map_, ground, KillFloorCheck::Edge::Top,
                                                                  first, finish->centre.x, killers_))
    Report("open ceiling at " + columns(g) + ", past the gravity reverser at x " + Num(first) +
           ", has no kill ceiling: no Ground tile in the top row, and no Killer rectangle reaches up to it");
}

// A sliding block measures its travel with a ray straight down that stops at whatever
// collider it meets first, triggers included: anything placed under it would cut its
// travel short, so only ground may lie below.
void MapRun::CheckSlidingBlocks() {
  auto blocks = byClass_.find("DangerousObject");
  if (blocks == byClass_.end()) return;
  for (const Placed& block : blocks->second) {
    for (const Placed& other : all_) {
      if (other.object == block.object || other.object->type == "PlayerStart") continue;
      const engine::Vector2 size = map_.ObjectSize(*other.object);
      // The reach is at least half a unit to each side, so an object without a size still counts
      // when its centre is that close. One 3 wide counts up to 1.5 away. An object whose top is
      // level with the block's centre or higher is not under it.
      const float half = std::max(std::fabs(size.x) / 2, 0.5f);
      const float top = other.centre.y + std::fabs(size.y) / 2;
      if (std::fabs(other.centre.x - block.centre.x) > half || top >= block.centre.y) continue;
      Report(Describe(other) + " lies under the sliding block " + Describe(block) +
                 ": the block's downward ray would stop on it instead of the ground",
             block.object->id);
    }
  }
}

void MapRun::CheckSoundtrack(const std::string& mapFile) {
  Soundtrack track;
  std::string error;
  const std::string clip = map_.properties.GetString("soundTrack");
  const bool haveTrack = Soundtrack::Find(clip, track, error);
  if (!haveTrack) Report(error);
  const Placed* start = Only("PlayerStart");
  const Placed* finish = Only("Finish");
  if (haveTrack && start && finish) {
    // Only the horizontal distance counts. At 12 units per second, 1200 units take 100 s, and a
    // track of exactly 100 s is reported too, because the test is >=.
    const double seconds = (finish->centre.x - start->centre.x) / LevelChecker::kRunnerSpeed;
    if (seconds >= track.Seconds())
      Report(Describe(*finish) + ": the run takes " + Num(static_cast<float>(seconds)) + " s at " +
                 Num(LevelChecker::kRunnerSpeed) + " units/s, but the soundtrack '" + clip + "' lasts " +
                 Num(static_cast<float>(track.Seconds())) + " s",
             finish->object->id);
  }
  // The sidecar the game reads beside the map: "<map>.events.json".
  std::string base = mapFile;
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".tmj") == 0) base.resize(base.size() - 4);
  const std::string sidecar = LevelMapBuilder::EventsPath(base) + ".json";
  if (!engine::File::Exists(sidecar)) return;
  auto text = engine::File::ReadAllText(sidecar);
  // Parsing with exceptions off yields a discarded value for bad JSON. An unreadable file gives a
  // null value, which is not discarded, hence the separate test of text below.
  Json events = text ? Json::parse(*text, nullptr, false) : Json();
  if (!text || events.is_discarded()) {
    Report("music events '" + sidecar + "' are not valid JSON");
    return;
  }
  for (const std::string& problem : EventsChecker::Check(events, haveTrack ? track.lengthSamples : 0))
    Report("music events: " + problem);
}

// The order matters. Collect fills the indexes the other steps read, and CheckObject must have
// seen every object before CheckPits, which would otherwise miss killer boxes and report covered
// pits.
std::vector<Problem> MapRun::Run(const std::string& mapFile) {
  Collect();
  CheckCounts();
  for (const Placed& p : all_) CheckObject(p);
  // Reported after all objects are seen, because the message counts them: five objects sharing a
  // node give one line that describes the first "and 4 more".
  for (auto& [key, placed] : groundTriggers_) {
    const std::string at = key.substr(key.find('|') + 1);
    std::string more = placed.size() > 1 ? " (and " + std::to_string(placed.size() - 1) + " more)" : "";
    Report(Describe(placed.front()) + more + ": template node '" + at +
               "' is on the Ground layer and carries a trigger; the runner's ground rays would stand on it",
           placed.front().object->id);
  }
  CheckPits();
  CheckSlidingBlocks();
  CheckSoundtrack(mapFile);
  return std::move(problems_);
}

}  // namespace

// ProbeTemplate builds real components, and LayerOf looks up layer names other than Ground in the
// engine, so these registrations must come before the first map is checked.
void LevelChecker::PrepareEngine(const std::string& assetsDir) {
  engine::Resources::SetRoot(assetsDir);
  engine::InstallEngineModules();
  Tarnwick::RegisterGameplay();
  LayerHelper::SetupLayers();
}

// A map that fails to load yields a single problem and no further checks. The loaded result stays
// alive until the run is over, as MapRun keeps only a reference to the map.
std::vector<Problem> LevelChecker::Check(const std::string& mapFile) {
  engine::TiledLoadResult loaded = engine::TiledMapLoader::Load(mapFile);
  if (!loaded) return {{mapFile, 0, "does not load: " + loaded.error}};
  return MapRun(mapFile, *loaded.map, templates_).Run(mapFile);
}

}  // namespace levelcheck
