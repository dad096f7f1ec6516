#pragma once

#include <QString>

// The plain text of a piece of HTML, as a question of the course holds it:
// tags dropped (a line or paragraph break becomes a space), character
// entities decoded, white space run together.
QString plainTextOfHtml(const QString& html);
