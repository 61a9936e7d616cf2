/*
 * Turns one action of a music event into a named message. Templates fill the record through the
 * names registered here; LaunchEvent then sends the one field that valueType points to.
 * GetValueType tells which kind a message name takes, but LaunchEvent goes by the stored valueType
 * without asking it, so the two have to agree in the data.
 */
#include "gameplay/music/Actions.h"

#include <map>

#include "engine/Messages.h"
#include "engine/Template.h"

void RegisterActions() {
  engine::EnumRegistry::Register<ValueType>({{"None", ValueType::None},
                                             {"Color", ValueType::Color},
                                             {"Int", ValueType::Int},
                                             {"Float", ValueType::Float},
                                             {"String", ValueType::String},
                                             {"Vector3", ValueType::Vector3},
                                             {"SceneObject", ValueType::SceneObject}});
  engine::RegisterRecord<Actions>([](engine::FieldTable<Actions>& f) {
    f.Field("methodName", &Actions::methodName)
        .Field("valueType", &Actions::valueType)
        .Field("gameobjectValue", &Actions::gameobjectValue)
        .Field("intValue", &Actions::intValue)
        .Field("floatValue", &Actions::floatValue)
        .Field("stringValue", &Actions::stringValue)
        .Field("colorValue", &Actions::colorValue)
        .Field("vectorValue", &Actions::vectorValue);
  });
}

void Actions::LaunchEvent(engine::GameObject* target) const {
  if (methodName.empty() || !target) return;
  // None leaves arg as constructed, the form for receivers without a parameter. With valueType Int
  // and intValue 5 only the 5 travels, whatever the other value fields hold.
  engine::MessageArg arg;
  switch (valueType) {
    case ValueType::Color:
      arg = colorValue;
      break;
    case ValueType::Int:
      arg = intValue;
      break;
    case ValueType::Float:
      arg = floatValue;
      break;
    case ValueType::String:
      arg = stringValue;
      break;
    case ValueType::Vector3:
      arg = vectorValue;
      break;
    // Messages carry no object references; no receiver of a music event takes one.
    case ValueType::SceneObject:
    case ValueType::None:
    default:
      break;
  }
  target->SendMessage(methodName, arg, engine::SendMessageOptions::RequireReceiver);
}

ValueType Actions::GetValueType(const std::string& methodName) {
  // Built once, on the first call. Each kind has to match the parameter type of the receiver that
  // EventsSystem registers under the name.
  static const std::map<std::string, ValueType> kTable = {
      {"BeatLinesDownAnimation", ValueType::Color}, {"BeatLinesUpAnimation", ValueType::Color},
      {"ChangeBackgroundColor", ValueType::Color},  {"LerpBackgroundColor", ValueType::Color},
      {"FullScreenFX_Start", ValueType::Color},     {"WhiteScreen", ValueType::Float},
      {"FullScreenFX_SetTime", ValueType::Float},   {"PlayShake", ValueType::Float},
      {"Shake_setLertTime", ValueType::Float},
  };
  // "ScreenShake" takes no value and is not listed, so it gives None, while "PlayShake" gives
  // Float.
  auto it = kTable.find(methodName);
  return it == kTable.end() ? ValueType::None : it->second;
}
