#pragma once
// What the phone's web view draws of a local page: its headings and paragraphs as text, in order. The
// pages are the app's own (the privacy agreement), so a plain reading of their blocks serves; scripts,
// styles and pictures are passed by.
#include <string>
#include <vector>

namespace Pantrovia::Host {

struct WebPage {
  struct Block {
    int heading = 0;  // 1 to 3 for h1 to h3, 0 for a paragraph or a list item
    std::string text;
  };
  std::string title;
  std::vector<Block> blocks;
};

/// The blocks of `html`: h1 to h3, p and li, inner tags dropped, white space folded, entities decoded.
WebPage ParseWebPage(const std::string& html);

}  // namespace Pantrovia::Host
