#pragma once

class QWidget;

// Puts a part (a tool bar, an editor, a page) into a placeholder container of a form: the part
// fills the placeholder and follows its size.
void SetzeInBehaelter(QWidget *behaelter, QWidget *teil);
