#pragma once
// The one exception of the database layer. Every failing database call raises it with
// the database's error text, as a rule "ORA-nnnnn: text"; callers show or log what()
// and go on, tests may look at code().
#include <QString>
#include <stdexcept>

class EOracleError : public std::runtime_error {
  public:
    // An error with Oracle's number: the message reads "ORA-" + five digits + ": " + text.
    EOracleError(int code, const QString& text);
    // An error of the component layer without a number (for example "Variable X not
    // declared"): the message is the text as given and code() is 0.
    explicit EOracleError(const QString& text);
    // The cause with a context in front ("script.sql, line 3: ORA-00942: ..."); the code
    // stays the cause's.
    EOracleError(const QString& context, const EOracleError& cause);

    // The whole message as the program shows it (what() holds the same in UTF-8).
    QString message() const { return message_; }
    // Oracle's error number (942 for "ORA-00942: ..."), 0 when the error has none.
    int code() const { return code_; }

  private:
    int code_;
    QString message_;
};
