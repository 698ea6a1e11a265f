/*
 * Writes a level definition out as JSON text, building the layout by hand: the number, name, world
 * and options first, then one line for each piece. LevelFileText hands each piece to PieceText
 * with the track width, because a width is left out when it equals the one the reader would fill
 * in. Which fields a piece gets depends on its kind and has to match what ReadPiece in the level
 * library asks for, since that reader refuses fields it does not know.
 */
#include "content/LevelFileText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "content/PieceKinds.h"
#include "platform/Json.h"
#include "profile/BoosterKinds.h"

namespace content {
namespace {

// The fewest decimals that read back as the same float ("6", "2.5", "0.1"), never an exponent.
std::string Number(float value) {
  char text[64];
  for (int decimals = 0; decimals <= 9; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    // 2.5 prints as "2" with no decimals, which reads back as a different float, then as "2.5",
    // which matches and ends the loop. If nothing matches, the text with nine decimals stands.
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

const char* PatternName(CoinPattern pattern) {
  switch (pattern) {
    case CoinPattern::Zigzag: return "zigzag";
    case CoinPattern::Arc: return "arc";
    default: return "line";
  }
}

// One piece on one line: its type, then the fields its kind reads, in the order the docs list them.
std::string PieceText(const Piece& p, float trackWidth) {
  std::string text = "{\"type\": \"" + std::string(PieceKindName(p.kind)) + "\"";
  auto field = [&](const char* name, const std::string& value) { text += ", \"" + std::string(name) + "\": " + value; };
  const PieceKindInfo& info = PieceInfo(p.kind);
  // The reader makes the same test, so a length written for a kind without one would be refused.
  if (info.maxLength > 0) field("length", Number(p.length));
  switch (p.kind) {
    case PieceKind::Straight:
    case PieceKind::TurnLeft:
    case PieceKind::TurnRight:
      if (p.width != trackWidth) field("width", Number(p.width));
      break;
    case PieceKind::RampUp:
    case PieceKind::RampDown:
      field("height", Number(p.height));
      if (p.width != trackWidth) field("width", Number(p.width));
      break;
    case PieceKind::Narrow:
      // Written even when it equals the track's width, because a narrow piece without a width is
      // read as half the track.
      field("width", Number(p.width));
      break;
    case PieceKind::SpikeWall:
      field("width", Number(p.width));
      field("offset", Number(p.offset));
      // The reader asks for travel and speed only when the wall moves.
      if (p.moving) {
        field("moving", "true");
        field("travel", Number(p.travel));
        field("speed", Number(p.speed));
      }
      break;
    case PieceKind::Coins:
      field("count", std::to_string(p.count));
      field("pattern", "\"" + std::string(PatternName(p.pattern)) + "\"");
      if (p.offset != 0) field("offset", Number(p.offset));
      break;
    case PieceKind::Booster:
      if (const BoosterKind* kind = FindBooster(p.booster)) field("booster", "\"" + std::string(kind->fileName) + "\"");
      [[fallthrough]];
    case PieceKind::Life:
      if (p.offset != 0) field("offset", Number(p.offset));
      break;
    default:
      break;
  }
  return text + "}";
}

}  // namespace

std::string LevelFileText(const LevelDefinition& level) {
  const LevelOptions& o = level.options;
  std::string text = "{\n";
  text += "  \"number\": " + std::to_string(level.number) + ",\n";
  // The name is free text, so it goes through the JSON writer to have quotes and control
  // characters escaped.
  text += "  \"name\": " + JsonText::Write(Json(level.name)) + ",\n";
  text += "  \"world\": " + std::to_string(level.world) + ",\n";
  text += "  \"options\": {\"chest\": " + std::string(o.chest ? "true" : "false") +
          ", \"tutorial\": " + (o.tutorial ? "true" : "false") + ", \"trackWidth\": " + Number(o.trackWidth) +
          ", \"kerbs\": " + (o.kerbs ? "true" : "false") + "},\n";
  text += "  \"pieces\": [\n";
  for (size_t i = 0; i < level.pieces.size(); ++i)
    text += "    " + PieceText(level.pieces[i], o.trackWidth) + (i + 1 < level.pieces.size() ? ",\n" : "\n");
  text += "  ]\n}\n";
  return text;
}

}  // namespace content
