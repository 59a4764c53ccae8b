// The retained control tree: the classic desktop controls the game is built
// from. Game code sets properties through setters (each marks what must be
// repainted); the renderer draws the tree; the Application delivers input and
// timer ticks. Controls are owned by the form structs that declare them;
// containers hold non-owning pointers, so a control never moves in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/picture.h"

namespace ui {

class Application;
class Container;
class Form;
struct UiAccess;  // the control layer's own code: event loop and renderer

enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum class Pointer { kArrow, kHand };
enum class Align { kLeft, kCenter, kRight };
enum class Face { kDisplay, kBoldSans };  // Comic Neue; DejaVu Sans Bold

struct Font {
  Face face = Face::kDisplay;
  double points = 12.0;  // pixels = round(points * 96 / 72)
  bool bold = false;
  int PixelSize() const;
};

using MouseHandler = std::function<void(int button, int shift, int x, int y)>;

class Control {
 public:
  explicit Control(std::string name = "");
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  std::string Name;
  std::string Tag;  // free text the game keeps on a control
  int Index = -1;   // element number inside a control array, -1 otherwise

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Move(int left, int top);
  void Move(int left, int top, int width, int height);
  void SetLeft(int v) { Move(v, top_); }
  void SetTop(int v) { Move(left_, v); }
  void SetSize(int width, int height) { Move(left_, top_, width, height); }

  bool Visible() const { return visible_; }  // its own flag
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  // Visible and every container up to a visible form.
  bool Showing() const;
  Pointer MousePointer = Pointer::kArrow;

  // Moves the control to the front of its band inside its container.
  void ZOrder();

  Container* Parent() const { return parent_; }
  Form* GetForm() const;
  // Position of the control's top-left corner in window pixels.
  int ScreenLeft() const;
  int ScreenTop() const;

  MouseHandler MouseDown, MouseUp, MouseMove;
  std::function<void()> Click;

  // The upper band (panels, text boxes, combo boxes) always stands above the lower one.
  virtual bool UpperBand() const { return false; }
  // Shapes and lines let the mouse through.
  virtual bool TakesMouse() const { return true; }
  // Marks the control's area for repaint.
  void Invalidate() const;

 protected:
  friend class Container;
  friend class Application;
  friend struct UiAccess;
  // A hash of everything that shows on screen besides place and visibility:
  // the renderer repaints a control whose look changed since the last frame,
  // so plain property fields need no setter.
  virtual std::size_t Look() const { return 0; }
  // Runs an event handler the way the event loop does: while it runs, mouse
  // and key input wait.
  void Raise(const std::function<void()>& handler) const;

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  Container* parent_ = nullptr;

 private:
  // Where and how the control was last drawn (window pixels, clipped).
  struct Drawn {
    int x = 0, y = 0, w = 0, h = 0;
    bool shown = false;
    std::size_t look = 0;
  };
  Drawn drawn_;
};

class Container : public Control {
 public:
  using Control::Control;
  ~Container() override;
  // Adds a child at the front of its band (a child has one parent).
  void Add(Control& child);
  void Remove(Control& child);
  const std::vector<Control*>& Children() const { return children_; }  // back to front

 private:
  friend class Control;
  std::vector<Control*> children_;
};

class Image : public Control {
 public:
  using Control::Control;
  const Picture& GetPicture() const { return picture_; }
  // The image takes the size of a picture (an empty one keeps the size), so
  // set Border first.
  void SetPicture(Picture p);
  // A one-pixel single-line border around the picture (the control is then
  // picture + 2 in each direction).
  bool Border = false;
  Argb BorderColor = Rgb(0, 0, 0);

 private:
  std::size_t Look() const override;
  Picture picture_;
};

class Label : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string text);  // single-byte (Windows-1252) text
  Font LabelFont;
  Argb ForeColor = Rgb(0, 0, 0);
  Argb BackColor = Rgb(255, 255, 255);
  bool Transparent = true;
  Align Alignment = Align::kLeft;
  bool WordWrap = true;
  void SetForeColor(Argb c) {
    ForeColor = c;
    Invalidate();
  }

 private:
  std::size_t Look() const override;
  std::string caption_;
};

// A box drawn on a panel's drawing layer.
struct FilledBox {
  int x1, y1, x2, y2;  // inclusive corners
  Argb color;
};

class Panel : public Container {
 public:
  using Container::Container;
  bool UpperBand() const override { return true; }
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(Picture p);
  Argb BackColor = Rgb(0, 0, 0);
  bool Border = false;
  // The drawing layer: boxes drawn over the picture, under the children.
  void DrawBox(int x1, int y1, int x2, int y2, Argb color);
  void ClearDrawing();  // the picture stays
  const std::vector<FilledBox>& Drawing() const { return drawing_; }

 private:
  std::size_t Look() const override;
  Picture picture_;
  std::vector<FilledBox> drawing_;
};

class TextBox : public Control {
 public:
  using Control::Control;
  bool UpperBand() const override { return true; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // raises Change
  int MaxLength = 0;               // 0: no limit
  Font BoxFont;
  Argb ForeColor = Rgb(0, 0, 0);
  Argb BackColor = Rgb(255, 255, 255);
  bool Transparent = false;
  void SetFocus();
  bool HasFocus() const;
  std::function<void()> Change;
  // Called for every typed character (Windows-1252 code), 8 for backspace and
  // 13 for Enter; setting the code to 0 swallows the key.
  std::function<void(int& key_ascii)> KeyPress;

 private:
  friend class Application;
  friend struct UiAccess;
  std::size_t Look() const override;
  std::string text_;
};

class ComboBox : public Control {
 public:
  using Control::Control;
  bool UpperBand() const override { return true; }
  // The list keeps itself sorted (case-insensitive, like the classic control).
  void AddItem(const std::string& item);
  void RemoveItem(int index);
  void ClearItems();
  int ListCount() const { return int(items_.size()); }
  const std::string& List(int index) const;
  int ListIndex() const { return list_index_; }
  // Selecting an entry (0..ListCount-1) raises Click; -1 clears without Click.
  void SetListIndex(int index);
  std::string Text() const;
  Font BoxFont;
  Argb ForeColor = Rgb(0, 0, 0);
  Argb BackColor = Rgb(255, 255, 255);
  std::function<void()> DropDown;  // the list is about to open
  bool DroppedDown() const { return dropped_; }

 private:
  friend class Application;
  friend struct UiAccess;
  std::size_t Look() const override;
  std::vector<std::string> items_;
  int list_index_ = -1;
  bool dropped_ = false;
};

class Shape : public Control {
 public:
  using Control::Control;
  bool TakesMouse() const override { return false; }
  Argb BorderColor = Rgb(0, 0, 0);
  int BorderWidth = 1;

 private:
  std::size_t Look() const override;
};

class Line : public Control {
 public:
  using Control::Control;
  bool TakesMouse() const override { return false; }
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  // In the container's pixels; the control's rectangle follows the ends (set
  // BorderWidth first).
  void SetEnds(int x1, int y1, int x2, int y2);
  Argb BorderColor = Rgb(0, 0, 0);
  int BorderWidth = 1;

 private:
  std::size_t Look() const override;
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// A message-loop timer: ticks only from the event loop (or DoEvents).
class Timer {
 public:
  Timer(Application& app, std::string name, int interval_ms, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  std::string Name;
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  // Enabling (even when already enabled) restarts the count.
  void SetEnabled(bool on);
  std::function<void()> Tick;

 private:
  friend class Application;
  friend struct UiAccess;
  void Restart();
  Application& app_;
  int interval_;
  bool enabled_;
  long long due_ms_ = 0;
  std::uint64_t order_ = 0;  // when it was last enabled: ties fire in this order
  bool ticking_ = false;     // its handler runs: never re-entered
  bool app_alive_ = true;
};

enum class WindowState { kNormal, kMinimized, kMaximized };

// A form starts hidden; SetVisible(true) shows it (the window shows the form
// shown last) and SetVisible(false) or Unload takes it away.
class Form : public Container {
 public:
  Form(Application& app, std::string name, int width, int height);
  ~Form() override;
  Application& App() const { return app_; }
  bool UpperBand() const override { return true; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(Picture p);
  Argb BackColor = Rgb(0, 0, 0);
  WindowState GetWindowState() const { return state_; }
  // Minimising asks the window host to minimise the real window; Resize is
  // raised later by the event loop when the window system reports the change.
  void SetWindowState(WindowState s);
  std::function<void()> Resize;
  std::function<void()> QueryUnload;  // the window's close command
  // Removes the form from the screen for good (its controls stay in memory).
  void Unload();
  bool Loaded() const { return loaded_; }

 private:
  friend class Control;
  friend struct UiAccess;
  std::size_t Look() const override;
  Application& app_;
  std::string caption_;
  Picture picture_;
  WindowState state_ = WindowState::kNormal;
  bool loaded_ = true;
  bool app_alive_ = true;
};

// Elements of a control array never move once added; element 0 is usually a
// hidden template that the game copies when it creates the others at run time.
template <class T>
class ControlArray {
 public:
  T& operator[](int i) { return *items_.at(size_t(i)); }
  const T& operator[](int i) const { return *items_.at(size_t(i)); }
  int Count() const { return int(items_.size()); }
  // Adds the next element; its Index is its number in the array.
  T& Add(std::unique_ptr<T> control) {
    control->Index = Count();
    items_.push_back(std::move(control));
    return *items_.back();
  }

 private:
  std::deque<std::unique_ptr<T>> items_;
};

}  // namespace ui
