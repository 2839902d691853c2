// A made-up catalogue for tests of the window in another language: a few texts, by context and
// English text, turned into others while the object lives. What the window stores or decides
// must not change with them.
#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace varnholt::test {

class FakeCatalogue : public QTranslator {
 public:
  struct Entry {
    const char* context;
    const char* english;
    const char* shown;
  };
  FakeCatalogue(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) texts_[{e.context, e.english}] = QString::fromUtf8(e.shown);
    QCoreApplication::installTranslator(this);
  }
  ~FakeCatalogue() override { QCoreApplication::removeTranslator(this); }
  FakeCatalogue(const FakeCatalogue&) = delete;
  FakeCatalogue& operator=(const FakeCatalogue&) = delete;

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* english, const char* = nullptr, int = -1) const override {
    auto it = texts_.find({context ? context : "", english ? english : ""});
    return it == texts_.end() ? QString() : it->second;
  }

 private:
  std::map<std::pair<std::string, std::string>, QString> texts_;
};

}  // namespace varnholt::test
