// The haulier's computations, typed, by zone. Each is the C++ function of the same name. What a screen
// computes for each trip of a list takes the list and answers one value per trip, in order.
export * from './voyages';
export * from './frais';
export * from './rentabilite';
export * from './factures';
export * from './flotte';
export * from './alertes';
export * from './marketeurs';
export * from './paie';
export * from './vus';
export * from './saisies';
export * from './gestes';
export * from './listeVoyages';
export * from './chauffeurs';
export * from './nouveauVoyage';
export * from './avancement';
export * from './ecransDesFactures';
export * from './parc';
export * from './camions';
export * from './telephone';
export * from './clients';
export * from './accueil';
