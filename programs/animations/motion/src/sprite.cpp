/*
 * Moves a body by saving and restoring the square beneath it; MakeSpritePicture must come first,
 * as it sets the size and picture that MoveSprite uses.
 */
#include "vt/graph.h"
#include "vt/motion.h"

namespace vt::motion {

void MakeSpritePicture(Sprite& sprite, int half, const std::function<void()>& draw) {
  sprite.half = half;
  sprite.placed = false;
  // GetImage takes inclusive corners: half 10 gives 0 to 20, 21 pixels a side.
  const int side = 2 * half;
  GetImage(0, 0, side, side, sprite.under);
  if (draw) draw();
  GetImage(0, 0, side, side, sprite.picture);
}

void ClearSpriteCorner(int half) { FilledDisc(half, half, half, 0); }

void MoveSprite(Sprite& sprite, int x, int y, const BetweenMoves& between) {
  const int h = sprite.half;
  if (sprite.placed) {
    PutImage(sprite.x - h, sprite.y - h, sprite.under, CopyPut);
    if (between) between(sprite.x, sprite.y);
  }
  // Saved after the restore and the trace; earlier, an overlapping square would take in the old
  // body.
  GetImage(x - h, y - h, x + h, y + h, sprite.under);
  PutImage(x - h, y - h, sprite.picture, CopyPut);
  sprite.x = x;
  sprite.y = y;
  sprite.placed = true;
}

void MoveSpriteTracing(Sprite& sprite, int x, int y, int traceColor) {
  MoveSprite(sprite, x, y, [&](int lastX, int lastY) {
    SetColor(traceColor);
    Line(lastX, lastY, x, y);
  });
}

}  // namespace vt::motion
