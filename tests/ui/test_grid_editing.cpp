// The cell-editing layer on the offscreen platform, driven by real mouse and key events over a
// small screen model with the names grid's rules (typing opens the editor on the current cell,
// Enter stores and moves down, Escape abandons): the cell that takes the typing is always the
// highlighted one, also after the window is resized and the grid scrolled.
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>
#include <vector>

#include "ui/grid_editing.h"

namespace swiss {
namespace {

// Column 0 is fixed (a row number); columns 1..3 take typing.
class FakeGrid : public EditableGrid {
 public:
  explicit FakeGrid(int rows) : cells_(rows, std::vector<std::string>(4)) {
    for (int r = 0; r < rows; ++r) cells_[r][0] = std::to_string(r + 1);
  }
  int Rows() const override { return static_cast<int>(cells_.size()); }
  int Columns() const override { return 4; }
  std::string Heading(int c) const override { return c == 0 ? "No" : std::string(1, 'A' + c); }
  std::string Text(int r, int c) const override { return cells_[r][c]; }
  int CurrentRow() const override { return row; }
  int CurrentColumn() const override { return col; }
  bool Editing() const override { return editing; }
  std::string EditText() const override { return text; }
  void SetEditText(const std::string& t) override { text = t; }
  void Click(int r, int c) override {
    editing = false;
    row = r;
    col = std::max(c, 1);
  }
  bool GridKey(CellKey key) override {
    if (key == CellKey::kDelete) cells_[row][col].clear();
    if (key == CellKey::kEnter) Begin(cells_[row][col]);
    return key == CellKey::kDelete || key == CellKey::kEnter;
  }
  bool GridChar(const std::string& ch) override {
    Begin(ch);
    return true;
  }
  void EditorKey(CellKey key) override {
    editing = false;
    if (key == CellKey::kEscape) return;
    cells_[row][col] = text;
    if (key == CellKey::kUp) row = std::max(row - 1, 0);
    if (key != CellKey::kUp) row = std::min(row + 1, Rows() - 1);
  }
  // A key the rules take: "!" adds "?", as a screen's rules may change what is typed.
  bool EditorChar(const std::string& ch) override {
    if (ch != "!") return false;
    text += "?";
    return true;
  }

  int row = 0, col = 1;
  bool editing = false;
  std::string text;

 private:
  void Begin(const std::string& t) {
    editing = true;
    text = t;
  }
  std::vector<std::vector<std::string>> cells_;
};

}  // namespace

class GridEditingTest : public QObject {
  Q_OBJECT

  static void Click(GridEditView& view, int r, int c) {
    const QModelIndex index = view.model()->index(r, c);
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
  }

  // Types into the grid: the first key opens the editor on the current cell, the rest go to the
  // editor, Enter ends. The editor must sit exactly on the highlighted cell.
  static void Type(GridEditView& view, const QString& text) {
    QTest::keyClicks(&view, text.left(1));
    QLineEdit* editor = view.editor();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->geometry(), view.visualRect(view.currentIndex()));
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
  }

 private slots:
  void TypingGoesToTheHighlightedCell_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // As opened; a small window; a cell far down that needs scrolling; the last row.
    QTest::newRow("opened") << QSize(500, 400) << 2 << 1;
    QTest::newRow("resized") << QSize(260, 160) << 4 << 3;
    QTest::newRow("scrolled") << QSize(400, 200) << 47 << 2;
    QTest::newRow("last row") << QSize(400, 200) << 59 << 1;
  }

  void TypingGoesToTheHighlightedCell() {
    QFETCH(QSize, size);
    QFETCH(int, row);
    QFETCH(int, col);
    FakeGrid grid(60);
    GridEditView view(grid, "msgTest", "txtEdit");
    view.resize(500, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Sync();
    view.resize(size);
    QCoreApplication::processEvents();

    Click(view, row, col);
    QCOMPARE(view.currentIndex(), view.model()->index(row, col));
    Type(view, "Smith");
    QCOMPARE(grid.Text(row, col), std::string("Smith"));
    const int next = std::min(row + 1, 59);
    QCOMPARE(view.currentIndex(), view.model()->index(next, col));
    QCOMPARE(view.model()->index(row, col).data().toString(), QString("Smith"));
    QVERIFY(!view.editor());
    // The highlighted cell is on screen and typing goes there.
    QVERIFY(view.viewport()->rect().intersects(view.visualRect(view.currentIndex())));
    Type(view, "Jones");
    QCOMPARE(grid.Text(next, col), std::string("Jones"));
  }

  void EditorFollowsItsCellWhenTheGridScrollsAndResizes() {
    FakeGrid grid(60);
    GridEditView view(grid, "msgTest", "txtEdit");
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Sync();
    Click(view, 3, 2);
    QTest::keyClicks(&view, "ab");
    QLineEdit* editor = view.editor();
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QString("txtEdit"));
    QCOMPARE(editor->text(), QString("ab"));
    view.verticalScrollBar()->setValue(2);
    view.resize(300, 250);
    QCoreApplication::processEvents();
    QCOMPARE(editor->geometry(), view.visualRect(view.model()->index(3, 2)));
    QTest::keyClicks(editor, "c");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(grid.Text(3, 2), std::string("abc"));
  }

  void KeysFollowTheScreenRules() {
    FakeGrid grid(10);
    GridEditView view(grid, "msgTest", "txtEdit");
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Sync();
    Click(view, 1, 1);
    // Escape abandons; the cursor stays on the cell, nothing moves right.
    QTest::keyClicks(&view, "x");
    QTest::keyClick(view.editor(), Qt::Key_Escape);
    QCOMPARE(grid.Text(1, 1), std::string());
    QCOMPARE(view.currentIndex(), view.model()->index(1, 1));
    QVERIFY(!view.editor());
    // Tab in the editor neither moves a second highlight nor ends the edit; keys the editor
    // passes on (Shift before a capital, Left at its start) go nowhere; keys typed on the grid
    // while the editor is open go to the editor.
    QTest::keyClicks(&view, "y");
    QTest::keyClick(view.editor(), Qt::Key_Shift);
    QTest::keyClick(view.editor(), Qt::Key_Home);
    QTest::keyClick(view.editor(), Qt::Key_Left);
    QTest::keyClick(view.editor(), Qt::Key_End);
    QTest::keyClick(&view, Qt::Key_Shift);
    QTest::keyClick(view.editor(), Qt::Key_Tab);
    QVERIFY(view.editor());
    QCOMPARE(view.currentIndex(), view.model()->index(1, 1));
    // A key the rules take changes the editor's text.
    QTest::keyClicks(view.editor(), "!");
    QCOMPARE(view.editor()->text(), QString("y?"));
    // Up stores and moves up; Enter on the grid opens the editor with the cell's text.
    QTest::keyClick(view.editor(), Qt::Key_Up);
    QCOMPARE(grid.Text(1, 1), std::string("y?"));
    QCOMPARE(view.currentIndex(), view.model()->index(0, 1));
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex(), view.model()->index(1, 1));
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(view.editor()->text(), QString("y?"));
    QTest::keyClick(view.editor(), Qt::Key_Escape);
    // Delete on the grid clears the cell.
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(grid.Text(1, 1), std::string());
    // A click on the fixed column lands on the first column that takes typing.
    Click(view, 4, 0);
    QCOMPARE(view.currentIndex(), view.model()->index(4, 1));
  }
};

}  // namespace swiss

QTEST_MAIN(swiss::GridEditingTest)
#include "test_grid_editing.moc"
