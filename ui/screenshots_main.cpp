// Renders each of the seven windows to a PNG file, for a person to check the
// layout and the Chinese text: zuvo-screenshots OUTDIR. Run it with the
// offscreen platform; it uses a fresh data folder inside OUTDIR. The main
// window is shown with coloured, numbered lines, the cursor at a bracket
// (its partner marked) and the live result of that line, once as a value
// and once as a message; then with the completion popup open after typing
// "lj", and with the hint of the call being typed, its current argument in
// bold.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <cstdio>

#include "storage/store_folder.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/calculator_app.h"

namespace {

// Waits for the live result of the text and the line of the cursor.
void WaitForLive(TForm1* window) {
  QElapsedTimer clock;
  clock.start();
  while (window->LiveResultPending() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  QApplication::processEvents();
}

// Puts the input's cursor on a line, just after the first occurrence of a
// piece of it, and waits for the live result of that line.
void PlaceCursorAndWait(TForm1* window, int line, const QString& after) {
  QTextBlock block = window->Memo1->document()->findBlockByNumber(line - 1);
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + static_cast<int>(block.text().indexOf(after) + after.size()));
  window->Memo1->setTextCursor(cursor);
  window->Memo1->setFocus();
  WaitForLive(window);
}

// Presses a key on a widget as the keyboard does: press, then release.
void PressKey(QWidget* widget, Qt::Key key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// Types ASCII text key by key (letters, digits and signs have the key code
// of their upper-case character).
void TypeKeys(QWidget* widget, const QString& text) {
  for (QChar c : text) PressKey(widget, Qt::Key(c.toUpper().unicode()), QString(c));
}

bool Save(QWidget* window, const QString& path) {
  window->show();
  QApplication::processEvents();
  const bool ok = window->grab().save(path, "PNG");
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.toLocal8Bit().constData());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zuvo-screenshots OUTDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "zuvo-screenshots: cannot create %s\n", argv[1]);
    return 2;
  }
  // A data folder of its own, so the user's stores are never touched.
  const QString data = out.filePath(QStringLiteral("screenshot-data"));
  QDir(data).removeRecursively();
  CalculatorApp::SetMessageHook([](const QString& text) { std::printf("message: %s\n", text.toUtf8().constData()); });
  CalculatorApp app(zuvo::StoreFolder{data.toStdString()});

  auto& settings = app.stores().settings();
  settings.answer_inherit = true;
  app.stores().SetHistoryCacheEnable(true);
  app.stores().SetConstantLibraryEnable(true);
  app.stores().AddNewConstant(u"半径", u"2.5");
  app.stores().AddNewConstant(u"g", u"9.8");

  bool ok = true;
  TForm1* main_window = app.Form1();
  main_window->Memo1->setPlainText(
      QStringLiteral("1+1\n结果0*3\nπ*半径^2\n<1,2,3>+<4,5,6>\n[1 2,3 4]*[5 6,7 8]\n累加(x^2,x,1,100)+正弦(30°)\n2/0"));
  main_window->show();
  PlaceCursorAndWait(main_window, 6, QStringLiteral("累加"));
  ok &= Save(main_window, out.filePath(QStringLiteral("Form1-main.png")));
  PlaceCursorAndWait(main_window, 7, QStringLiteral("2/0"));
  ok &= Save(main_window, out.filePath(QStringLiteral("Form1-live-message.png")));

  main_window->Button1Click();
  QElapsedTimer clock;
  clock.start();
  while (main_window->IsCalculating() && clock.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  QApplication::processEvents();
  ok &= Save(app.Form2(), out.filePath(QStringLiteral("Form2-results.png")));
  app.Form2()->CheckBox1->setChecked(true);
  ok &= Save(app.Form2(), out.filePath(QStringLiteral("Form2-results-steps.png")));
  app.Form2()->CheckBox1->setChecked(false);
  ok &= Save(app.Form3(), out.filePath(QStringLiteral("Form3-settings.png")));

  app.stores().InputChanged(u"1+1");
  app.stores().InputChanged(u"1+1\n结果0*3");
  app.Form4()->show();
  app.Form4()->ListBox1->setCurrentRow(0);
  ok &= Save(app.Form4(), out.filePath(QStringLiteral("Form4-history.png")));

  app.Form5()->show();
  app.Form5()->ListBox1->setCurrentRow(0);
  ok &= Save(app.Form5(), out.filePath(QStringLiteral("Form5-constants.png")));

  app.Form6()->show();
  app.Form6()->Edit1->setText(QStringLiteral("光速"));
  app.Form6()->Memo1->setPlainText(QStringLiteral("299792458"));
  ok &= Save(app.Form6(), out.filePath(QStringLiteral("Form6-new-constant.png")));

  // The help list under its category headers, an entry with its links.
  app.Form7()->show();
  app.Form7()->ShowEntry(QStringLiteral("B(b),O(o),H(h)"));
  app.Form7()->ListBox1->scrollToItem(app.Form7()->ListBox1->item(app.Form7()->ListBox1->currentRow() - 2),
                                      QAbstractItemView::PositionAtTop);
  ok &= Save(app.Form7(), out.filePath(QStringLiteral("Form7-help-browse.png")));

  app.Form7()->Edit1->setText(QStringLiteral("正弦"));
  app.Form7()->Button2Click();
  app.Form7()->ListBox1->setCurrentRow(1);
  ok &= Save(app.Form7(), out.filePath(QStringLiteral("Form7-help.png")));

  // Completion as the user types: the popup after "lj" on a new line, then
  // Tab and the first argument, with the call's hint above the line.
  main_window->Memo1->setPlainText(QStringLiteral("π*半径^2\n"));
  main_window->show();
  main_window->activateWindow();
  QApplication::processEvents();
  main_window->Memo1->setFocus();
  main_window->Memo1->moveCursor(QTextCursor::End);
  TypeKeys(main_window->Memo1, QStringLiteral("lj"));
  WaitForLive(main_window);
  ok &= Save(main_window, out.filePath(QStringLiteral("Form1-completion.png")));
  PressKey(main_window->Memo1, Qt::Key_Tab);
  TypeKeys(main_window->Memo1, QStringLiteral("x^2,"));
  WaitForLive(main_window);
  ok &= Save(main_window, out.filePath(QStringLiteral("Form1-call-hint.png")));

  QDir(data).removeRecursively();
  return ok ? 0 : 1;
}
