#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvane {

// Text as RFC 4180 has it: fields separated by commas, a field with a
// comma, a quote or a line break in double quotes with its quotes doubled,
// and every record, the header too, ended by CR LF. UTF-8.
class CsvWriter {
 public:
  void addRecord(const QStringList& fields);
  const QByteArray& bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

}  // namespace corvane
