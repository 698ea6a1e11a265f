#pragma once
// The verbs a piece kind lays itself with. The layer holds a cursor: the centre line's point on the rolling
// surface where the next piece starts, heading a direction in degrees about the vertical (0 is +z, a right turn
// adds 90). A piece lays its floor, places its templates relative to the cursor, records the centre line it
// leaves for whoever drives a ball along it (walking the cursor to its end), and notes what asks for more than
// following that line. Each kind's lay function lives in its file under content/pieces/.

#include <vector>

#include "content/LevelBuilder.h"
#include "content/LevelDefinition.h"
#include "content/TrackPath.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace content {

class TrackLayer {
 public:
  // A straight run of plain surface: where it starts on the line, its unit direction (climbing on a ramp),
  // its length and width.
  struct Run {
    Vec3 start;
    Vec3 along;
    float length;
    float width;
  };

  TrackLayer(const LevelDefinition& level, TrackBuild& build);

  const LevelDefinition& level() const { return level_; }
  TrackBuild& build() { return build_; }
  // The full width of every piece that gives none of its own.
  float trackWidth() const { return level_.options.trackWidth; }

  float heading() const { return heading_; }
  Vec3 Forward() const;
  Quat Heading() const;
  // Turns the cursor on the spot, `degrees` to the right.
  void TurnBy(float degrees) { heading_ += degrees; }
  // The point `distance` ahead of the cursor, `lateral` to its right and `rise` above it.
  Vec3 Along(float distance, float lateral = 0, float rise = 0) const;
  Transform* root() { return &build_.track->transform(); }

  // The half-width the ball's centre can use on a surface `width` wide, around its centre or `lateral` off it.
  static float Half(float width);
  static float OffCentre(float width, float lateral);

  // An instance of `t` at Along(distance, lateral, rise), facing the heading, under `parent` or the track.
  GameObject& Place(const Template& t, float distance, float lateral = 0, Transform* parent = nullptr, float rise = 0);

  // A floor slab from the cursor, `length` along the heading and `rise` up, its top face on the line. It
  // lengthens the plain surface leading to whatever comes next.
  GameObject& Slab(float length, float rise, float width);
  // The plain surface that ends at the cursor, run by run in the order laid (turns paint their chevrons on it).
  const std::vector<Run>& approach() const { return approach_; }
  // Ends the plain surface at the cursor: what comes next is not painted on anything before it.
  void EndSurface() { approach_.clear(); }
  // Paints warning stripes across the end of the plain surface, where the floor drops away (a gap, rails),
  // when its last straight run has room for them; after a corner there is none, and the corner's chevrons
  // already hold the eye there.
  void WarnOfEdge();

  // The centre line so far.
  std::vector<TrackPoint>& points() { return build_.path->points; }
  void AddPoint(const Vec3& surface, float halfWidth, uint8_t flags = TrackPoint::None);
  // Records the centre line over the next `length` (climbing `rise`), `lateral` off the centre and back to
  // `endLateral` at its end, then moves the cursor there. The junction with the previous piece keeps the
  // narrower width so the line never promises room that is not there.
  void Walk(float length, float rise, float halfWidth, float lateral = 0, float endLateral = 0,
            float step = kPathStep);
  // Moves the cursor `length` on without recording the line (a piece that records its own points).
  void Advance(float length) { cursor_ = Along(length); }

  // Notes what the piece's row says about `placed` for whoever drives along the line.
  TrackHazard& Note(const Piece& piece, GameObject& placed, float reach = 0);
  // Notes a piece the ball must do more than follow the line for; where it lies on the line is found once the
  // whole line is laid.
  TrackHazard& Note(TrackHazard::Kind kind, GameObject& piece, float reach = 0);
  // Once the line is whole: which stretch of it each hazard belongs to, and for a pick-up (which spins) the
  // way the line runs there.
  void PlaceHazards();

 private:
  static constexpr float kPathStep = 2.0f;

  const LevelDefinition& level_;
  TrackBuild& build_;
  Vec3 cursor_;
  float heading_ = 0;
  // The plain surface that ends where the next piece starts; a gap, rails, a jumper strip or a corner ends it.
  std::vector<Run> approach_;
};

namespace pieces {
// Lays one piece at the layer's cursor and leaves the cursor where the next one starts.
#define ROLLWAY_DECLARE_LAY(name) void Lay##name(TrackLayer& layer, const Piece& piece);
ROLLWAY_PIECE_KINDS(ROLLWAY_DECLARE_LAY)
#undef ROLLWAY_DECLARE_LAY
}  // namespace pieces

}  // namespace content
