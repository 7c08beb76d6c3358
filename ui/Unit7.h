// The help window: the catalogue of the language's data types, number
// prefixes, constants, operators, functions and topics, listed under
// category headers, with a search, clickable "另见" links between related
// entries and a button that inserts an entry's call into the main input.
#pragma once

#include <QStringList>
#include <vector>

#include "ui/window_base.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QPushButton;
class QUrl;

class TForm7 : public ZuvoWindow {
  Q_OBJECT

 public:
  explicit TForm7(CalculatorApp& app);
  ~TForm7() override;

  QLineEdit* Edit1;
  QPushButton* Button2;
  QLabel* Label1;
  QListWidget* ListBox1;
  QLabel* Label2;
  QPushButton* Button3;  // 插入到算式
  QTextBrowser* Memo1;
  QPushButton* Button1;

  bool Searching() const { return searching_; }
  // The catalogue position of the entry shown in the text box, or -1.
  int ShownEntry() const { return shown_entry_; }
  // Shows the catalogue entry with this title as a click on a "另见" link
  // does: back to the whole list when searching, with its row chosen.
  bool ShowEntry(const QString& title);

 public slots:
  void FormCreate();
  void FormDestroy();
  void Edit1Change();
  void Button2Click();
  void ListBox1Click();
  void ListBox1DblClick();
  void Button1Click();
  void Button3Click();
  void Memo1AnchorClicked(const QUrl& link);

 protected:
  void FormShow() override;

 private:
  void ShowAllTitles();
  void ShowHint(const QString& hint);
  void ShowText(int entry);

  // The catalogue entry of each list row; -1 for a category header.
  std::vector<int> row_entries_;
  int shown_entry_ = -1;
  bool searching_ = false;
};
