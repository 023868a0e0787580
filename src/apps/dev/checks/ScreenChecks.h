#pragma once

class Node;

// Logs an error for each text shown below a node that is cut short, or has a character that no font has.
void CheckShownTexts(const Node& root);
