#pragma once

#include <string>

// One column of an insert or update. Each link appends its piece of the statement to the one
// shared text under construction, m_sql; the store-wide lock guards that text (see DBUtil).
class SqlLinkBase {
public:
    explicit SqlLinkBase(std::string key);
    virtual ~SqlLinkBase() = default;
    SqlLinkBase(const SqlLinkBase&) = delete;
    SqlLinkBase& operator=(const SqlLinkBase&) = delete;

    // The value between "values(" and ")", followed by ",".
    virtual void linkInsert() = 0;
    // column=value, followed by ",".
    virtual void linkUpdate() = 0;
    // Replaces the last character (the trailing ",") by "where column=value".
    virtual void linkWhere() = 0;

    std::string getKey() const { return key_; }

    static void initSql(const std::string& sql);
    static std::string getSql();
    // The last character (a trailing ",") becomes ")".
    static void linkEnd();

protected:
    static void dropLastCharacter();

    static std::string m_sql;

private:
    std::string key_;
};

// A text value between single quotes; a quote inside the value is doubled, as SQL quotes it.
class SqlLinkText : public SqlLinkBase {
public:
    SqlLinkText(std::string key, std::string value);
    void linkInsert() override;
    void linkUpdate() override;
    void linkWhere() override;

private:
    std::string quoted_;  // the value, quotes doubled, between quotes
};

class SqlLinkInt : public SqlLinkBase {
public:
    SqlLinkInt(std::string key, int value);
    void linkInsert() override;
    void linkUpdate() override;
    void linkWhere() override;

private:
    int value_;
};

// Written with "%f", so 0.5 reads 0.500000.
class SqlLinkFloat : public SqlLinkBase {
public:
    SqlLinkFloat(std::string key, float value);
    void linkInsert() override;
    void linkUpdate() override;
    void linkWhere() override;

private:
    float value_;
};
