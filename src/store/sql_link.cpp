/*
 * Builds SQL statements piece by piece in one shared text. initSql sets the opening words, then
 * each link appends its value or assignment with a trailing comma. An insert is closed by linkEnd
 * and an update by linkWhere, both of which first take that last comma off. getSql then returns
 * the finished text, which stays in place until the next initSql.
 */
#include "store/sql_link.h"

#include <cstdio>
#include <utility>

namespace {

// The longest int with its comma, "-2147483648,", has 12 characters and so fits the buffer.
std::string format(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string format(const char* pattern, float value) {
    // "%f" of the largest float is 46 characters.
    char text[64];
    std::snprintf(text, sizeof text, pattern, static_cast<double>(value));
    return text;
}

// For example, it's becomes 'it''s', and an empty value becomes a pair of quotes, still a complete
// literal.
std::string quoteSql(const std::string& value) {
    std::string quoted = "'";
    for (char c : value) {
        quoted.push_back(c);
        if (c == '\'') {
            quoted.push_back('\'');
        }
    }
    quoted.push_back('\'');
    return quoted;
}

}  // namespace

std::string SqlLinkBase::m_sql;

SqlLinkBase::SqlLinkBase(std::string key) : key_(std::move(key)) {}

void SqlLinkBase::initSql(const std::string& sql) {
    m_sql = sql;
}

std::string SqlLinkBase::getSql() {
    return m_sql;
}

void SqlLinkBase::linkEnd() {
    dropLastCharacter();
    m_sql += ")";
}

// Removes whatever character is last without checking that it is a comma, so a link must come
// first: straight after "values(", linkEnd would leave "values)".
void SqlLinkBase::dropLastCharacter() {
    if (!m_sql.empty()) {
        m_sql.pop_back();
    }
}

SqlLinkText::SqlLinkText(std::string key, std::string value)
    : SqlLinkBase(std::move(key)), quoted_(quoteSql(value)) {}

void SqlLinkText::linkInsert() {
    m_sql += quoted_ + ",";
}

void SqlLinkText::linkUpdate() {
    m_sql += getKey() + "=" + quoted_ + ",";
}

void SqlLinkText::linkWhere() {
    dropLastCharacter();
    m_sql += "where " + getKey() + "=" + quoted_;
}

SqlLinkInt::SqlLinkInt(std::string key, int value) : SqlLinkBase(std::move(key)), value_(value) {}

void SqlLinkInt::linkInsert() {
    m_sql += format("%d,", value_);
}

void SqlLinkInt::linkUpdate() {
    m_sql += getKey() + "=" + format("%d,", value_);
}

void SqlLinkInt::linkWhere() {
    dropLastCharacter();
    m_sql += "where " + getKey() + "=" + format("%d", value_);
}

SqlLinkFloat::SqlLinkFloat(std::string key, float value)
    : SqlLinkBase(std::move(key)), value_(value) {}

void SqlLinkFloat::linkInsert() {
    m_sql += format("%f,", value_);
}

void SqlLinkFloat::linkUpdate() {
    m_sql += getKey() + "=" + format("%f,", value_);
}

void SqlLinkFloat::linkWhere() {
    dropLastCharacter();
    m_sql += "where " + getKey() + "=" + format("%f", value_);
}
