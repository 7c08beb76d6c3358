// The result window: the listing of the last calculation, read-only but
// selectable and copyable. It opens beside the main window; choosing a row
// 算式k puts the input's cursor on line k, and the value of a chosen row can
// be copied alone. A toggle shows each line's steps under its row.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/window_base.h"

class QCheckBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The value a listing row gives ("算式k正确，计算结果为：VALUE" gives VALUE),
// nothing for a row of messages or an empty value.
std::optional<QString> ResultRowValue(const QString& row);
// The line number k of a row "算式k…", 0 for any other row.
int ResultRowLine(const QString& row);

class TForm2 : public ZuvoWindow {
  Q_OBJECT

 public:
  // Space between the main window and this one.
  static constexpr int kGap = 8;

  explicit TForm2(CalculatorApp& app);

  QPlainTextEdit* Memo1;
  QCheckBox* CheckBox1;  // 显示计算过程
  QPushButton* Button1;

  // Shows a listing whose step rows ("  = …") appear, indented and muted,
  // only while the toggle is on; the toggle keeps its state for the session.
  void ShowListing(const QStringList& rows);

  // Chooses (selects) the row 算式`line`, if the listing has it.
  void SelectRowOfLine(int line);
  // The context menu of the listing at a point of its viewport: "复制结果"
  // for the row there, then Qt's own entries. The caller owns the menu.
  QMenu* CreateListingMenu(const QPoint& at);
  // Copies the value of the chosen row alone; false when no row with a
  // value is chosen or the user has selected something else since.
  bool CopyChosenValue();

 public slots:
  void FormCreate();
  void Button1Click();

 protected:
  void PlaceOnShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The first row of the group (a 算式 row and its messages) that holds
  // block `block_number`, -1 when there is none.
  int GroupHead(int block_number) const;
  void ChooseRow(int block_number);
  // Selects the row and remembers it as chosen.
  void SelectRow(int block_number);
  void ShowListingMenu(const QPoint& at);
  // Fills the box from the listing, with or without the step rows.
  void RenderListing();

  QStringList listing_;

  // The row chosen by a click or by the calculation, -1 once the user
  // selects by other means (keys, dragging, select all).
  int chosen_row_ = -1;
};
