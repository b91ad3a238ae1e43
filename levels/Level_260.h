// Level 260 (claimed)
