#pragma once

#include <QRect>
#include <QRegion>
#include <utility>
#include <vector>

namespace corvane {

// Gathers the rectangles a frame changes, hundreds of them, into a region
// of horizontal bands that covers every one of them inside the bounds:
// each band holds the merged spans of the rectangles that cross it. Qt then
// repaints a few hundred pixels around each word, not the whole field, and
// the region costs a short sort per band to build.
class ChangedArea {
 public:
  explicit ChangedArea(int bandHeight);

  // Where the area may lie; the rectangles added since the last region are
  // let go.
  void setBounds(const QRect& bounds);
  void add(const QRect& area);
  QRegion region();
  // The pixels the last region covers.
  qint64 coveredPixels() const { return covered_; }

 private:
  QRect bounds_;
  int bandHeight_;
  // Per band, from the top of the bounds: left edge and one past the right.
  std::vector<std::vector<std::pair<int, int>>> spans_;
  std::vector<QRect> rects_;
  qint64 covered_ = 0;
};

}  // namespace corvane
