/*
 * Turns an event or a list of draws into one line of JSON. Both start from heading, so t and event
 * come first, and the ordered JSON type keeps keys in the order they are added. Values pass
 * through overloads picked by their type.
 */
#include "rehearse/json_lines.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace book {
namespace {

using Json = nlohmann::ordered_json;

// To four decimals, and whole numbers without any.
Json toJson(double value) {
  // 1.0 / 60 becomes 0.0167, and 2.00001 becomes the integer 2.
  const double rounded = std::round(value * 1e4) / 1e4;
  return rounded == std::trunc(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

// Without this overload a bool would convert to double and print as 1 or 0.
Json toJson(bool value) { return value; }
Json toJson(const std::string& value) { return value; }
Json toJson(Colour colour) { return {colour.red, colour.green, colour.blue}; }

Json fieldsOf(const Image* image) { return {{"file", image->file}}; }
Json fieldsOf(const Text& text) {
  return {{"text", text.content}, {"size", text.size}, {"colour", toJson(text.colour)}};
}
Json fieldsOf(Colour fill) { return {{"fill", toJson(fill)}}; }

Json toJson(const Draw& draw) {
  Json json = std::visit([](const auto& look) { return fieldsOf(look); }, draw.look);
  json["opacity"] = draw.opacity;
  for (const Vec2 corner : draw.quad) json["quad"].push_back({toJson(corner.x), toJson(corner.y)});
  if (const auto& clip = draw.clip) {
    json["clip"] = {toJson(clip->x), toJson(clip->y), toJson(clip->width), toJson(clip->height)};
  }
  return json;
}

Json heading(Seconds t, const std::string& kind) { return {{"t", toJson(t)}, {"event", kind}}; }

}  // namespace

std::string eventLine(const Event& event) {
  Json json = heading(event.t, event.kind);
  // A field named t or event would replace the heading's value.
  for (const auto& [name, value] : event.fields)
    json[name] = std::visit([](const auto& v) { return toJson(v); }, value);
  return json.dump();
}

std::string dumpLine(Seconds t, const DrawList& draws) {
  Json json = heading(t, "dump");
  // Made an array at once, so that a list without draws prints as [] and not as null.
  Json& list = json["draws"] = Json::array();
  for (const Draw& draw : draws) list.push_back(toJson(draw));
  return json.dump();
}

}  // namespace book
