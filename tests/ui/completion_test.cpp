// Completion in the input box: the call the cursor is in and the forms of
// its function with the current argument in bold.
#include <QTest>

#include "ui/call_signature.h"

class CompletionTest : public QObject {
  Q_OBJECT

 private slots:
  void FindsTheCallAtTheCursor_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("argument");
    QTest::newRow("second argument") << QStringLiteral("累加(x^2,") << -1 << QStringLiteral("累加") << 1;
    QTest::newRow("first argument") << QStringLiteral("累加(x^2,x,1,100)") << 3 << QStringLiteral("累加") << 0;
    QTest::newRow("after the call") << QStringLiteral("累加(x^2,x,1,100)") << -1 << QString() << 0;
    QTest::newRow("innermost, longest name") << QStringLiteral("正弦(1+反正弦(0.5") << -1
                                             << QStringLiteral("反正弦") << 0;
    QTest::newRow("closed inner call") << QStringLiteral("累加(正弦(x),x,1,2") << -1 << QStringLiteral("累加")
                                       << 3;
    // Commas of vectors and grouping brackets belong to their argument; an
    // unclosed vector or group is passed over to the call around it.
    QTest::newRow("vectors") << QStringLiteral("向量合并到矩阵(<1,2>,<3,") << -1
                             << QStringLiteral("向量合并到矩阵") << 1;
    QTest::newRow("open group") << QStringLiteral("累加(x,(1+2,") << -1 << QStringLiteral("累加") << 1;
    QTest::newRow("full width") << QStringLiteral("正弦（<1,2>，") << -1 << QStringLiteral("正弦") << 1;
    QTest::newRow("group only") << QStringLiteral("(1,2") << -1 << QString() << 0;
    QTest::newRow("unknown name") << QStringLiteral("未知(1,") << -1 << QString() << 0;
    QTest::newRow("data bracket after a name") << QStringLiteral("正弦<1,") << -1 << QString() << 0;
    QTest::newRow("no call") << QStringLiteral("1+2") << -1 << QString() << 0;
  }
  void FindsTheCallAtTheCursor() {
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(int, argument);
    const std::optional<CallAtCursor> call = CallAt(line, column < 0 ? int(line.size()) : column);
    QCOMPARE(call.has_value(), !name.isEmpty());
    if (!call) return;
    QCOMPARE(call->name, name);
    QCOMPARE(call->argument, argument);
    QCOMPARE(line.mid(call->open - name.size(), name.size()), name);
  }

  void BoldsTheArgument_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("html");
    QTest::newRow("second") << QStringLiteral("累加(公式,代数符号,开始端,结束端)") << 1
                            << QStringLiteral("累加(公式,<b>代数符号</b>,开始端,结束端)");
    QTest::newRow("last") << QStringLiteral("数组截取({...},x1,x2)") << 2
                          << QStringLiteral("数组截取({...},x1,<b>x2</b>)");
    QTest::newRow("escaped") << QStringLiteral("向量合并到矩阵(<...>,...,<...>)") << 0
                             << QStringLiteral("向量合并到矩阵(<b>&lt;...&gt;</b>,...,&lt;...&gt;)");
    QTest::newRow("past the end, repeated part") << QStringLiteral("最大值(x1,...,xn)") << 5
                                                 << QStringLiteral("最大值(x1,<b>...</b>,xn)");
    QTest::newRow("past the end") << QStringLiteral("正弦(x)") << 1 << QStringLiteral("正弦(x)");
  }
  void BoldsTheArgument() {
    QFETCH(QString, form);
    QFETCH(int, argument);
    QFETCH(QString, html);
    QCOMPARE(BoldArgument(form, argument), html);
  }

  void HintListsEveryFormOfTheFunction() {
    QCOMPARE(SignatureHint(QStringLiteral("正弦"), 1),
             QStringLiteral("正弦(x)<br>正弦(&lt;向量1&gt;,<b>&lt;向量2&gt;</b>)"));
    QVERIFY(SignatureHint(QStringLiteral("未知"), 0).isEmpty());
  }
};

QTEST_MAIN(CompletionTest)
#include "completion_test.moc"
