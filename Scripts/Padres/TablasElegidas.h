#pragma once

// Which multiplication tables "Menu Tablas" asks: every one unless the parents
// leave it out on their "Contenido" page.
class TablasElegidas {
  public:
    static bool SeJuega(int tabla);
    static void Elige(int tabla, bool seJuega);
};
