/*
 * Browses and searches the help catalogue. The list shows either every entry grouped under
 * category header rows or the hits of a search; the text box shows the chosen entry with links to
 * related entries; and one button inserts the entry's call into the main input. row_entries_ runs
 * parallel to the list rows, mapping each row to a catalogue index or to -1 for header and
 * placeholder rows, and each refill rebuilds it in step. searching_ marks a list of hits, and
 * shown_entry_ names the entry on show or is -1 under a hint.
 */
#include "ui/Unit7.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>

#include "engine/help_catalogue.h"
#include "engine/help_search.h"
#include "ui/Unit1.h"
#include "ui/calculator_app.h"

namespace {

const QString kChooseHint = QStringLiteral("请点击搜索条目以显示搜索内容！");
const QString kNoHitsRow = QStringLiteral("无任何搜索结果，请重新搜索");
const QString kNoHitsText = QStringLiteral("无搜索结果，请重新搜索！");
// Links in the text box carry the target entry's title after this scheme.
const QString kEntryScheme = QStringLiteral("entry");

QString FromU16(std::u16string_view text) {
  // Uses the explicit size, so views that are not null-terminated convert correctly.
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The index must be a valid, non-negative catalogue index; callers filter out the -1 of
// row_entries_ first.
const zuvo::HelpEntry& Entry(int index) { return zuvo::HelpCatalogue()[static_cast<std::size_t>(index)]; }

}  // namespace

TForm7::TForm7(CalculatorApp& app) : ZuvoWindow(app, QStringLiteral("计算器帮助")) {
  setObjectName(QStringLiteral("Form7"));
  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(8, 8, 257, 33);
  Button2 = new QPushButton(QStringLiteral("搜索"), this);
  Button2->setGeometry(273, 8, 79, 33);
  Label1 = new QLabel(QStringLiteral("搜索条目："), this);
  Label1->setGeometry(8, 49, 344, 32);
  ListBox1 = new QListWidget(this);
  ListBox1->setGeometry(8, 80, 344, 161);
  Label2 = new QLabel(QStringLiteral("搜索内容："), this);
  Label2->setGeometry(8, 240, 236, 33);
  Button3 = new QPushButton(QStringLiteral("插入到算式"), this);
  Button3->setGeometry(252, 243, 100, 27);
  Memo1 = new QTextBrowser(this);
  Memo1->setGeometry(8, 272, 344, 248);
  Button1 = new QPushButton(QStringLiteral("退出计算器帮助"), this);
  Button1->setGeometry(8, 528, 344, 64);

  Edit1->setObjectName(QStringLiteral("Edit1"));
  Button2->setObjectName(QStringLiteral("Button2"));
  Label1->setObjectName(QStringLiteral("Label1"));
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  Label2->setObjectName(QStringLiteral("Label2"));
  Button3->setObjectName(QStringLiteral("Button3"));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Button1->setObjectName(QStringLiteral("Button1"));
  Edit1->setPlaceholderText(QStringLiteral("函数名、拼音、sin等英文名或说明中的词"));
  Button3->setToolTip(QStringLiteral("把这个函数或符号插入到主窗口输入框的光标处"));
  setTabOrder(Button1, Edit1);
  setTabOrder(Edit1, Button2);
  setTabOrder(Button2, ListBox1);
  setTabOrder(ListBox1, Button3);
  setTabOrder(Button3, Memo1);

  FormCreate();
  connect(Edit1, &QLineEdit::textChanged, this, &TForm7::Edit1Change);
  // Return in the search box searches, as the button does.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] {
    // The button is enabled only while the search box has text, so Return on an empty box does
    // nothing.
    if (Button2->isEnabled()) Button2Click();
  });
  connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TForm7::ListBox1Click);
  connect(ListBox1, &QListWidget::itemClicked, this, &TForm7::ListBox1Click);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm7::ListBox1DblClick);
  connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
  connect(Memo1, &QTextBrowser::anchorClicked, this, &TForm7::Memo1AnchorClicked);
  HideOnEscape();
}

TForm7::~TForm7() { FormDestroy(); }

void TForm7::FormCreate() {
  Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Links are followed inside the window, never handed to a browser.
  Memo1->setOpenLinks(false);
  Memo1->setOpenExternalLinks(false);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Long titles (every form of a call) wrap instead of being cut.
  ListBox1->setWordWrap(true);
  ListBox1->setTextElideMode(Qt::ElideNone);
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ShowAllTitles();
  // The search box starts empty, so searching stays disabled until Edit1Change sees text.
  Button2->setEnabled(false);
  ShowHint(kChooseHint);
}

void TForm7::FormDestroy() { row_entries_.clear(); }

void TForm7::ShowAllTitles() {
  searching_ = false;
  const QSignalBlocker quiet(ListBox1);
  ListBox1->clear();
  row_entries_.clear();
  const auto catalogue = zuvo::HelpCatalogue();
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    // A header is added whenever the category differs from the previous entry's. Example:
    // categories A, A, B give rows header A (-1), 0, 1, header B (-1), 2. Entries of one category
    // that are not adjacent get a second header.
    if (i == 0 || catalogue[i].category != catalogue[i - 1].category) {
      // A header row: shown in bold on a tinted band, never chosen.
      auto* header = new QListWidgetItem(FromU16(zuvo::HelpCategoryName(catalogue[i].category)), ListBox1);
      // With no flags the header cannot be selected, and ListBox1Click would also skip it because
      // its entry is -1.
      header->setFlags(Qt::NoItemFlags);
      QFont bold = header->font();
      bold.setBold(true);
      header->setFont(bold);
      header->setForeground(palette().color(QPalette::WindowText));
      header->setBackground(palette().color(QPalette::AlternateBase).darker(108));
      row_entries_.push_back(-1);
    }
    ListBox1->addItem(FromU16(catalogue[i].title));
    row_entries_.push_back(static_cast<int>(i));
  }
  // The whole catalogue can always be browsed, even after a search without
  // hits disabled the list.
  ListBox1->setEnabled(true);
}

void TForm7::FormShow() {
  ShowAllTitles();
  ShowHint(kChooseHint);
  ListBox1->setFocus();
}

void TForm7::Edit1Change() {
  // Typing only enables searching; results change only through the button or Return, while
  // emptying the box drops the search and shows the full catalogue again.
  if (!Edit1->text().isEmpty()) {
    Button2->setEnabled(true);
    return;
  }
  Button2->setEnabled(false);
  ShowAllTitles();
}

void TForm7::Button2Click() {
  // Hits are listed without category headers, one row per hit in the order SearchHelp returns
  // them.
  searching_ = true;
  const std::vector<std::size_t> found = zuvo::SearchHelp(Edit1->text().toStdU16String());
  const QSignalBlocker quiet(ListBox1);
  ListBox1->clear();
  row_entries_.clear();
  for (std::size_t i : found) {
    ListBox1->addItem(FromU16(Entry(static_cast<int>(i)).title));
    row_entries_.push_back(static_cast<int>(i));
  }
  if (found.empty()) {
    ListBox1->addItem(kNoHitsRow);
    // The placeholder gets -1 so row_entries_ keeps one value per row, and the list is disabled so
    // the row cannot be chosen.
    row_entries_.push_back(-1);
    ListBox1->setEnabled(false);
    ShowHint(kNoHitsText);
  } else {
    ListBox1->setEnabled(true);
    ShowHint(kChooseHint);
  }
}

void TForm7::ListBox1Click() {
  ListBox1->setEnabled(true);
  const int row = ListBox1->currentRow();
  // No selection, a row outside row_entries_, and a header or placeholder row all fall back to the
  // hint.
  if (ListBox1->selectedItems().isEmpty() || row < 0 || row >= static_cast<int>(row_entries_.size()) ||
      row_entries_[static_cast<std::size_t>(row)] < 0) {
    ShowHint(kChooseHint);
    return;
  }
  ShowText(row_entries_[static_cast<std::size_t>(row)]);
}

void TForm7::ListBox1DblClick() { ListBox1Click(); }

void TForm7::Button1Click() { hide(); }

void TForm7::ShowHint(const QString& hint) {
  // Resetting shown_entry_ keeps Button3Click from inserting an entry that is no longer shown.
  shown_entry_ = -1;
  Memo1->setPlainText(hint);
  Button3->setEnabled(false);
}

// The description, its worked examples as a paragraph of their own, then
// the related entries as links.
void TForm7::ShowText(int entry) {
  const zuvo::HelpEntry& e = Entry(entry);
  shown_entry_ = entry;
  const QString text = FromU16(e.text);
  // The examples are split off only when the marker is found past the start; at position 0, or
  // when absent, the text stays one paragraph. Example: "Sine. 例如 sin(0)" becomes <p>Sine.
  // </p><p>例如 sin(0)</p>.
  const qsizetype examples = text.indexOf(QStringLiteral("例如 "));
  QString html;
  for (const QString& part : examples > 0 ? QStringList{text.left(examples), text.mid(examples)} : QStringList{text})
    html += QStringLiteral("<p>") + part.toHtmlEscaped() + QStringLiteral("</p>");
  const std::vector<std::u16string_view> related = zuvo::SeeAlsoTitles(e);
  if (!related.empty()) {
    QStringList links;
    for (std::u16string_view title : related) {
      QUrl link;
      link.setScheme(kEntryScheme);
      // The title becomes the URL path, so Memo1AnchorClicked gets it back with path() and looks
      // the entry up by title.
      link.setPath(FromU16(title));
      links << QStringLiteral("<a href=\"%1\">%2</a>")
                   .arg(link.toString(QUrl::FullyEncoded).toHtmlEscaped(), FromU16(title).toHtmlEscaped());
    }
    html += QStringLiteral("<p>另见：") + links.join(QStringLiteral("、")) + QStringLiteral("</p>");
  }
  Memo1->setHtml(html);
  // Only entries with an insert text can be put into the main input.
  Button3->setEnabled(!e.insert.empty());
}

bool TForm7::ShowEntry(const QString& title) {
  const int entry = zuvo::HelpEntryIndex(title.toStdU16String());
  if (entry < 0) return false;
  // The hits may not include the target, so the full list is restored first; in the full list
  // every entry has a row.
  if (searching_) ShowAllTitles();
  for (std::size_t row = 0; row < row_entries_.size(); ++row) {
    if (row_entries_[row] != entry) continue;
    // Signals are not blocked here, so the selection change also reaches ListBox1Click; the direct
    // ShowText below shows the entry in any case.
    ListBox1->setCurrentRow(static_cast<int>(row));
    ListBox1->scrollToItem(ListBox1->item(static_cast<int>(row)));
    ShowText(entry);
    return true;
  }
  // Reached only when the title names an entry but no row carries it.
  return false;
}

void TForm7::Memo1AnchorClicked(const QUrl& link) {
  // Links of any other scheme are ignored.
  if (link.scheme() == kEntryScheme) ShowEntry(link.path());
}

// Puts the entry's call (or sign) at the cursor of the main input; after a
// call with empty brackets the cursor stands between them, ready for the
// arguments. The main window comes to the front to type on.
void TForm7::Button3Click() {
  if (shown_entry_ < 0) return;
  const QString insert = FromU16(Entry(shown_entry_).insert);
  if (insert.isEmpty()) return;
  TForm1* main = app_.Form1();
  // A copy of the main box's cursor inserts at its position, replacing any selected text;
  // setTextCursor then puts the moved cursor back.
  QTextCursor cursor = main->Memo1->textCursor();
  cursor.insertText(insert);
  // Example: after inserting "sin()", stepping back one character leaves the cursor between the
  // brackets.
  if (insert.endsWith(QStringLiteral("()"))) cursor.movePosition(QTextCursor::PreviousCharacter);
  main->Memo1->setTextCursor(cursor);
  main->show();
  main->raise();
  main->activateWindow();
  main->Memo1->setFocus();
}
