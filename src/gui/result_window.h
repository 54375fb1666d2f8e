#pragma once
// The result window "Spremembe": the lines of a refresh's result file or change list
// in a read-only text area with both scroll bars, and "Izhod" to close it.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class TfmResult : public QDialog {
    Q_OBJECT
  public:
    explicit TfmResult(QWidget* parent = nullptr);

    // Replaces the text by these lines.
    void loadLines(const QStringList& lines);
    // Loads a Windows-1250 text file (the program's own path, backslashes allowed).
    // False, and the text left as it was, when the file cannot be read.
    bool loadFromFile(const QString& path);

    QPlainTextEdit* meResult = nullptr;
    QPushButton* btIzhod = nullptr;
};
