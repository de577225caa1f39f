/*
 * Hands the window's surface, timers, cursor and key queries to the page under the canvas's id;
 * the clock alone needs no id.
 */
#include "platform/web/canvas_window.h"

#include "platform/web/page_link.h"

// Supplied by page/canvas_window.js.
PAGE_IMPORT("canvas", "makeCurrent") bool PageMakeCurrent(int window, int deviceWidth, int deviceHeight);
PAGE_IMPORT("canvas", "now") double PageNow();
PAGE_IMPORT("canvas", "startTimer") void PageStartTimer(int window, unsigned id, int milliseconds);
PAGE_IMPORT("canvas", "setCursor") void PageSetCursor(int window, Platform::Cursor cursor);
PAGE_IMPORT("canvas", "isKeyDown") bool PageIsKeyDown(int window, Platform::Key key);

namespace Platform {

// The page gets device pixels, rounded: a width of 301 at a ratio of 1.5 is 451.5, and goes over
// as 452.
bool CanvasWindow::MakeCurrent() { return PageMakeCurrent(id_, size_.DeviceWidth(), size_.DeviceHeight()); }

double CanvasWindow::Now() const { return PageNow(); }

void CanvasWindow::StartTimer(unsigned id, int milliseconds) { PageStartTimer(id_, id, milliseconds); }

void CanvasWindow::SetCursor(Cursor cursor) { PageSetCursor(id_, cursor); }

bool CanvasWindow::IsKeyDown(Key key) const { return PageIsKeyDown(id_, key); }

}  // namespace Platform
