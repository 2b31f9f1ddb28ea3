/*
 * Encodes text as a QR code with libqrencode and draws it as SVG. Each dark module becomes a unit
 * square in one path, drawn on a white square that includes a four-module quiet zone. The viewBox
 * is measured in modules while width and height are in pixels, so the picture scales to size_px.
 */
#include "output/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace swiss {

std::string QrCodeSvg(const std::string& text, int size_px) {
  // The deleter frees the encoded symbol on every return path. Version 0 lets the library choose
  // the smallest version that fits, and the final 1 keeps letter case.
  std::unique_ptr<QRcode, void (*)(QRcode*)> code(
      QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
  if (!code) return "";
  constexpr int kQuiet = 4;
  // A 21-module symbol gives a 29-unit square once the quiet zone is added on both sides.
  const int width = code->width, total = width + 2 * kQuiet;
  std::string path;
  for (int y = 0; y < width; ++y) {
    for (int x = 0; x < width; ++x) {
      // Bit 0 of each module is its colour (1 = dark).
      if ((code->data[y * width + x] & 1) == 0) continue;
      // Moves to the module's corner shifted by the quiet zone and draws a 1x1 square.
      path += "M" + std::to_string(x + kQuiet) + " " + std::to_string(y + kQuiet) + "h1v1h-1z";
    }
  }
  const std::string box = std::to_string(total);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size_px) +
         "\" height=\"" + std::to_string(size_px) + "\" viewBox=\"0 0 " + box + " " + box +
         "\" shape-rendering=\"crispEdges\"><rect width=\"" + box + "\" height=\"" + box +
         "\" fill=\"#fff\"/><path d=\"" + path + "\" fill=\"#000\"/></svg>";
}

}  // namespace swiss
