#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QResizeEvent>
#include <QShowEvent>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "view/FieldLayout.h"
#include "view/FieldModel.h"
#include "view/FieldView.h"
#include "qt/SlotLabel.h"
#include "view/SmoothFieldView.h"

namespace corvane {

// The main window's client area: the status strip and the play field in the
// game's proportion, on the window colour. The field is shown either drawn
// sharp from the game's state at any scale, or as the classic picture at a
// whole-number zoom; it either fits the area or stands at a zoom the
// player chose. Under the drawn field there may be a status line; the
// classic picture keeps the classic window without one. The strip's labels
// and the status line scale with the field.
class PlayArea : public QWidget {
 public:
  PlayArea(const QImage& classicField, const FieldModel& model, QWidget* parent);

  FieldView& classicView() { return *classicView_; }
  SmoothFieldView& smoothView() { return *smoothView_; }

  // A label of the strip; it takes the strip's place and scale.
  void addStripLabel(SlotLabel& label);

  bool classic() const { return classic_; }
  void setClassic(bool classic);
  // A whole-number zoom, or none to fit the area.
  std::optional<int> zoom() const { return zoom_; }
  void setZoom(std::optional<int> zoom);

  const FieldLayout& layout() const { return layout_; }
  // The whole-number zoom nearest below the field's scale, at least 1: the
  // classic picture's zoom and the zoom of the game's own dialogs.
  int wholeZoom() const;
  // The client area the game's 792 x 554 takes at a zoom, with the status
  // line when it shows.
  QSize sizeAtZoom(int zoom) const;

  // The player's choice; only the drawn field shows the line.
  void setStatusLineShown(bool shown);
  bool statusLineShows() const { return statusLineShown_ && !classic_; }
  void showStatusText(const QString& text);
  const QLabel& statusLine() const { return *statusLine_; }

  void setPaused(bool paused);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void arrange();
  void placeLabels();
  FieldLayout chooseLayout() const;
  double belowFieldHeight() const;

  FieldView* classicView_;
  SmoothFieldView* smoothView_;
  std::vector<SlotLabel*> stripLabels_;
  SlotLabel* statusLine_;
  bool classic_ = false;
  bool statusLineShown_ = false;
  std::optional<int> zoom_;
  FieldLayout layout_;
};

}  // namespace corvane
