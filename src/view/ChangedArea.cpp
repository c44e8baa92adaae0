/*
 * Keeps the added rectangles as horizontal spans in fixed-height bands of the bounds. region()
 * then merges each band's spans into rectangles, counts the pixels they cover and empties the
 * bands.
 */
#include "view/ChangedArea.h"

#include <algorithm>

namespace corvane {

ChangedArea::ChangedArea(int bandHeight) : bandHeight_(bandHeight) {}

void ChangedArea::setBounds(const QRect& bounds) {
  bounds_ = bounds;
  for (auto& spans : spans_) spans.clear();
  // The spans are cleared first because resize keeps the vectors that survive. The count rounds up
  // so a partial band counts: bounds 100 high with 16-pixel bands give 7 bands.
  spans_.resize(static_cast<std::size_t>((std::max(0, bounds.height()) + bandHeight_ - 1) / bandHeight_));
}

void ChangedArea::add(const QRect& area) {
  const QRect inside = area.intersected(bounds_);
  if (inside.isEmpty()) return;
  const int first = (inside.top() - bounds_.top()) / bandHeight_;
  const int last = (inside.bottom() - bounds_.top()) / bandHeight_;
  for (int band = first; band <= last; ++band) {
    // The same span goes into every band the rectangle crosses, so the region may reach above and
    // below the rectangle within its first and last bands.
    spans_[static_cast<std::size_t>(band)].emplace_back(inside.left(), inside.right() + 1);
  }
}

QRegion ChangedArea::region() {
  rects_.clear();
  covered_ = 0;
  for (std::size_t band = 0; band < spans_.size(); ++band) {
    std::vector<std::pair<int, int>>& spans = spans_[band];
    std::sort(spans.begin(), spans.end());
    const int top = bounds_.top() + static_cast<int>(band) * bandHeight_;
    // The last band is cut off at the bottom of the bounds.
    const int height = std::min(bandHeight_, bounds_.bottom() + 1 - top);
    for (std::size_t i = 0; i < spans.size();) {
      const int left = spans[i].first;
      int right = spans[i].second;
      // Spans that overlap or touch become one.
      for (++i; i < spans.size() && spans[i].first <= right; ++i) right = std::max(right, spans[i].second);
      rects_.emplace_back(left, top, right - left, height);
      // The pixel count is summed as qint64 so large areas don't overflow int.
      covered_ += static_cast<qint64>(right - left) * height;
    }
    // Emptying the band here means each region covers only what was added since the previous one.
    spans.clear();
  }
  QRegion region;
  region.setRects(rects_.data(), static_cast<int>(rects_.size()));
  return region;
}

}  // namespace corvane
