// Temporary entry until the application core lands.
int main() { return 0; }
