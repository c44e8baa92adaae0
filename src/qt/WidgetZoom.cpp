#include "qt/WidgetZoom.h"

#include <QApplication>
#include <QFont>
#include <QLayout>
#include <QRect>
#include <QVariant>

namespace corvane {

namespace {

// The values at zoom 1 live on the widget itself, so they go with it.
constexpr char kBaseFont[] = "corvaneBaseFont";
constexpr char kBaseGeometry[] = "corvaneBaseGeometry";
constexpr char kOwnZoom[] = "corvaneOwnZoom";

QVariant baseValue(QObject& object, const char* name, const QVariant& current) {
  QVariant base = object.property(name);
  if (!base.isValid()) {
    object.setProperty(name, current);
    base = current;
  }
  return base;
}

QFont zoomedFont(QFont font, int zoom) {
  if (font.pixelSize() > 0) {
    font.setPixelSize(font.pixelSize() * zoom);
  } else {
    font.setPointSizeF(font.pointSizeF() * zoom);
  }
  return font;
}

// A parent with a layout places its children, in nested layouts too.
bool placedByLayout(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  return parent != nullptr && parent->layout() != nullptr;
}

void zoomFont(QWidget& widget, int zoom) {
  if (!widget.testAttribute(Qt::WA_SetFont)) return;
  widget.setFont(zoomedFont(baseValue(widget, kBaseFont, widget.font()).value<QFont>(), zoom));
}

// A window keeps its place on the desktop; only its size follows the zoom,
// and a fixed size stays fixed.
void zoomWindowSize(QWidget& window, int zoom) {
  if (window.layout() != nullptr) return;
  const QSize size = baseValue(window, kBaseGeometry, window.geometry()).toRect().size() * zoom;
  if (window.minimumSize() == window.maximumSize()) {
    window.setFixedSize(size);
  } else {
    window.resize(size);
  }
}

// Text in a zoomed font may need a pixel more than the zoomed size.
void zoomChildGeometry(QWidget& widget, int zoom) {
  if (placedByLayout(widget)) return;
  const QRect base = baseValue(widget, kBaseGeometry, widget.geometry()).toRect();
  widget.setGeometry(QRect(base.topLeft() * zoom, (base.size() * zoom).expandedTo(widget.sizeHint())));
}

// A window of its own among the children is zoomed on its own, if at all,
// and a widget that keeps its own zoom is left to do so.
void zoomChildren(QWidget& parent, int zoom) {
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child->property(kOwnZoom).toBool()) continue;
    zoomFont(*child, zoom);
    zoomChildGeometry(*child, zoom);
    zoomChildren(*child, zoom);
  }
}

}  // namespace

void zoomWidgetTree(QWidget& root, int zoom) {
  zoomFont(root, zoom);
  if (root.isWindow()) zoomWindowSize(root, zoom);
  zoomChildren(root, zoom);
}

void keepOwnZoom(QWidget& widget) { widget.setProperty(kOwnZoom, true); }

void zoomApplicationFont(int zoom) {
  QApplication::setFont(zoomedFont(baseValue(*qApp, kBaseFont, QApplication::font()).value<QFont>(), zoom));
}

}  // namespace corvane
