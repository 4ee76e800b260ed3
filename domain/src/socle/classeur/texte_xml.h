// Text as a written workbook carries it: valid UTF-8, escaped for XML.
#pragma once

#include <string>
#include <string_view>

namespace ambrelune::socle {

// The UTF-8 bytes of a text: each invalid or cut sequence becomes U+FFFD, never passed on.
std::string enUtf8(std::string_view texte);

// Control characters below 32 other than tab, line feed and carriage return are removed; & < > and "
// become &amp; &lt; &gt; &quot;, and those three as character references (&#9; &#10; &#13;): any XML
// reader turns a raw carriage return into a line feed, and all three into blanks in an attribute.
// Invalid UTF-8 is replaced as enUtf8 does.
std::string echapperXml(std::string_view texte);

}  // namespace ambrelune::socle
