"""Opens a page in QtWebKit, with plug-ins on, and prints what its script reports.

The page's script calls report(line) for each line and report.done() at its end. Lines go to standard
output, one each, and the program ends when the page is done or when the time runs out.
"""

import sys

from PyQt5.QtCore import QTimer, QUrl
from PyQt5.QtWebKit import QWebSettings
from PyQt5.QtWebKitWidgets import QWebPage, QWebView
from PyQt5.QtWidgets import QApplication

REPORTER = """
window.report = function (line) { report.lines.push(String(line)); };
report.lines = [];
report.finished = false;
report.done = function () { report.finished = true; };
"""


class Page(QWebPage):
    def javaScriptConsoleMessage(self, message, line, source):
        print("console: %s" % message, file=sys.stderr)


def main(path, seconds):
    application = QApplication(sys.argv[:1])
    QWebSettings.globalSettings().setAttribute(QWebSettings.PluginsEnabled, True)
    view = QWebView()
    page = Page(view)
    view.setPage(page)
    frame = page.mainFrame()
    frame.javaScriptWindowObjectCleared.connect(lambda: frame.evaluateJavaScript(REPORTER))
    view.resize(640, 480)
    view.show()

    def poll():
        if frame.evaluateJavaScript("window.report && report.finished") is True:
            finish()

    def finish():
        for line in frame.evaluateJavaScript("window.report ? report.lines : []") or []:
            print(line)
        application.quit()

    timer = QTimer()
    timer.timeout.connect(poll)
    timer.start(50)
    QTimer.singleShot(int(seconds * 1000), finish)
    view.load(QUrl.fromLocalFile(path))
    application.exec_()


if __name__ == "__main__":
    main(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 20)
