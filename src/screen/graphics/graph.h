#pragma once
// The BGI-style drawing operations of the game, on one 640 x 350 framebuffer of 16 colours.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;

// Fonts of SetTextStyle.
constexpr int DefaultFont = 0;
constexpr int TriplexFont = 1;
constexpr int SmallFont = 2;
constexpr int GothicFont = 4;

// Justification of SetTextJustify.
constexpr int LeftText = 0;
constexpr int CenterText = 1;
constexpr int RightText = 2;
constexpr int BottomText = 0;
constexpr int TopText = 2;

constexpr int SolidFill = 1;
constexpr int SolidLn = 0;
constexpr int ThickWidth = 3;

// Graph result codes.
constexpr int grOk = 0;
constexpr int grNotDetected = -2;

void InitGraph(int driver, int mode, std::string_view driverPath);
int GraphResult();
std::string GraphErrorMsg(int code);
void CloseGraph();

void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
void ClearViewPort();
void SetBkColor(int color);
void SetColor(int color);
void SetFillStyle(int pattern, int color);
void SetLineStyle(int style, unsigned pattern, int thickness);
void SetTextStyle(int font, int direction, int size);
void SetTextJustify(int horizontal, int vertical);
void Rectangle(int x1, int y1, int x2, int y2);
void Line(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
void OutTextXY(int x, int y, std::string_view text);

// A text as OutTextXY drew it: absolute position of its point, colour, font, size and bytes.
struct DrawnText {
  int x;
  int y;
  int color;
  int font;
  int size;
  std::string text;
};
// Every OutTextXY is appended to the log while one is set (tests only); nullptr stops logging.
void SetTextLog(std::vector<DrawnText>* log);

// Follows what the drawing puts on the screen, for a model of its texts (the words under the page's
// screen): every text as the log has it, every filled rectangle (Bar, ClearViewPort) in absolute
// coordinates, cut to the clip.
class DrawingWatcher {
 public:
  virtual ~DrawingWatcher() = default;
  virtual void Drew(const DrawnText& text) = 0;
  virtual void Filled(int left, int top, int right, int bottom, int color) = 0;
};
// The watcher in force; nullptr (the default) stops watching.
void WatchDrawing(DrawingWatcher* watcher);
