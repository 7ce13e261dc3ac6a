/*
 * Builds an XML property list in a pugixml document and writes it out as text. The constructor
 * lays down the declaration, doctype and root element and leaves dict_ at the dictionary inside;
 * each add method then appends a key and its value there, in the order of the calls.
 */
#include "make_assets/plist_dictionary.h"

#include <cstdio>
#include <sstream>

namespace assetgen {

PlistDictionary::PlistDictionary() {
  pugi::xml_node declaration = document_.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  document_.append_child(pugi::node_doctype)
      .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  pugi::xml_node plist = document_.append_child("plist");
  plist.append_attribute("version") = "1.0";
  dict_ = plist.append_child("dict");
}

// A property list ties a value to its key by position alone, so the two are appended together
// here. The caller fills the returned element; a repeated key is appended again, not replaced.
pugi::xml_node PlistDictionary::addKey(const std::string& key, const char* valueElement) {
  dict_.append_child("key").text().set(key.c_str());
  return dict_.append_child(valueElement);
}

void PlistDictionary::addInteger(const std::string& key, long value) {
  addKey(key, "integer").text().set(static_cast<long long>(value));
}

void PlistDictionary::addReal(const std::string& key, double value) {
  // Six significant digits read back exactly as written ("0.6", not "0.59999999999999998").
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  addKey(key, "real").text().set(text);
}

void PlistDictionary::addString(const std::string& key, const std::string& value) {
  addKey(key, "string").text().set(value.c_str());
}

// An empty list still writes its key, with an empty array.
void PlistDictionary::addStringArray(const std::string& key, const std::vector<std::string>& values) {
  pugi::xml_node array = addKey(key, "array");
  for (const std::string& value : values) array.append_child("string").text().set(value.c_str());
}

std::string PlistDictionary::toXml() const {
  std::ostringstream out;
  document_.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace assetgen
