#pragma once

class Node;

// Logs an error for each text shown below a node that is cut short, broken inside a word or a
// count, or has a character that no font has.
void CheckShownTexts(const Node& root);
