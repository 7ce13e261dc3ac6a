#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace assetgen {

// An XML property list whose top level is a dictionary, laid out the way the common editors save them.
class PlistDictionary {
 public:
  PlistDictionary();

  void addInteger(const std::string& key, long value);
  void addReal(const std::string& key, double value);
  void addString(const std::string& key, const std::string& value);
  void addStringArray(const std::string& key, const std::vector<std::string>& values);

  std::string toXml() const;

 private:
  pugi::xml_node addKey(const std::string& key, const char* valueElement);

  pugi::xml_document document_;
  pugi::xml_node dict_;
};

}  // namespace assetgen
