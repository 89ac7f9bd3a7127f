#pragma once
// The hint pictures: for each hidden medal 6 .. 25, the place in the normal
// cube where it hides, read from where the world places the clip that holds it.

#include <optional>
#include <string>

#include "runtime/canvas.h"
#include "runtime/clip.h"

namespace game {

struct HintPlace {
  int medal;           // 6 .. 25
  const char* holder;  // the world child that holds the medal (or the medal itself)
  double dx, dy;       // the medal inside its holder
  const char* ja;      // the moment that shows it
  const char* en;
};

// The place of a medal 6 .. 25; none for any other number.
const HintPlace* hint_place(int medal);
// Where the medal stands in the normal cube world's own units, from the world's table.
std::optional<rt::Point> hint_point(const HintPlace& place);
// The same in the picture's units, where its marker stands.
std::optional<rt::Point> hint_marker_point(const HintPlace& place);

// The picture's box in its own units; the card shows it small, the enlarged picture whole.
inline constexpr rt::Rect kHintPictureBox{-200, -140, 400, 280};
// The marker's reach around its point; the caption runs along the bottom 40.
inline constexpr double kHintMarkerRadius = 30;

// ヒント絵: `hint_e` of a card and `kakudai_e` of the enlarged picture. Frame n
// is the picture of medal n; frame 1 is blank. On its frame 1 it takes the
// number `kataban` of its parent, when there is one.
class HintPicture : public rt::Clip {
 public:
  static constexpr int kFrames = 25;
  static const rt::ClipTable& table();
  HintPicture();
  void draw(rt::Canvas& c) const override;

 private:
  void take_number();  // 1
};

// Draws the picture of a medal into kHintPictureBox; the caption in the clip's language.
void draw_hint_picture(rt::Canvas& c, const HintPlace& place, const std::string& caption);

}  // namespace game
