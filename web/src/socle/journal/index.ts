// The gesture journal, the company's people and the alert reminders, as screens use them.
export { useQuiAFait } from './quiAFait';
export { type AlerteRappelable, RAPPELS_DE_LA_PERSONNE, type Rappelees, type Rappels, sansLesRappelees, useRappels, useSansLesRappelees } from './rappels';
export { type Utilisateur, useUtilisateurs } from './utilisateurs';
