// A QR code as an inline SVG image, so a page can show a web address to scan without any outside
// file or service.
#pragma once

#include <string>

namespace swiss {

// The SVG element of `text` (medium error correction, a quiet zone of 4 modules), scaled to
// `size_px`; empty when the text cannot be encoded.
std::string QrCodeSvg(const std::string& text, int size_px);

}  // namespace swiss
