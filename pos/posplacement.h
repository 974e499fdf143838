#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where the counter's windows open on the till's screen.
namespace PosPlacement
{

// Puts the whole frame of a top-level window, title bar included, at `topLeft` of its screen's
// work area. Called from the window's first show event, after its last resize and before it is
// mapped: the window manager then places the frame there rather than the client area, whose
// title bar would otherwise sit above the top of the screen.
void placeFrameAt(QWidget *window, QPoint topLeft);

// Raises an open window and gives it the keyboard, also on a till without a window manager,
// where nothing else would take the focus from the start form.
void bringToFront(QWidget *window);

// The top-left corner for a box of `size` beside `target` (global coordinates): to its right,
// else below, to its left, above; the first place that lies inside `area` and does not cover
// `keepVisible` (may be empty). Failing all of them, the right-hand place moved into `area`.
QPoint besideTarget(const QRect &target, const QSize &size, const QRect &area, const QRect &keepVisible = {});

} // namespace PosPlacement
