// The words of "À envoyer et refusés", on the workstation and on the phone.

export const A_ENVOYER_ET_REFUSES = 'À envoyer et refusés';
export const ACCUEIL = 'Accueil';
export const INTRODUCTION_DU_POSTE = 'Les saisies de ce poste, le bureau de ';
export const SUITE_DE_L_INTRODUCTION = ' : celles qui attendent le réseau et celles que le serveur a refusées. Rien n\'est effacé.';
export const BANDEAU_SANS_RESEAU = 'Les saisies ci-dessous partiront toutes seules quand le réseau reviendra.';

export const REFUSE = 'Refusé';
export const REFUSEE = 'Refusée';
export const A_CORRIGER_UN = 'À corriger, puis il repart seul';
export const A_CORRIGER_PLUSIEURS = 'À corriger, puis ils repartent seuls';
export const RIEN_DE_REFUSE = 'Le serveur n\'a rien refusé';
export const RESTE_ICI_UN = 'Il reste ici, marqué, jusqu\'à ce qu\'il soit corrigé';
export const RESTENT_ICI_PLUSIEURS = 'Ils restent ici, marqués, jusqu\'à ce qu\'ils soient corrigés';
export const CORRIGER = 'Corriger';
export const RIEN_A_CORRIGER = 'Rien à corriger';

export const A_ENVOYER = 'À envoyer';
export const TOUT_EST_PARTI = 'Tout est parti';
export const RIEN_N_ATTEND = 'Rien n\'attend le réseau';
export const PARTIRONT = 'Partiront quand le réseau reviendra';
export const DERNIER_ENVOI_REUSSI = 'Dernier envoi réussi';
export const AUCUN = 'Aucun';
export const A_L_INSTANT = 'À l\'instant';
export const LE_RESEAU_EST_REVENU = 'Le réseau est revenu';
export const AVANT_LA_COUPURE = ', avant la coupure';

export const ENVOYEES_AU_RETOUR = 'Envoyées au retour du réseau';
export const PARTIRONT_DANS_L_ORDRE = 'Elles partiront toutes seules, dans l\'ordre de saisie';
export const DETAIL = 'Détail';
export const MONTANT = 'Montant';
export const SAISIE_A = 'Saisie à';
export const ETAT = 'État';
export const ENVOYE = 'Envoyé';
export const ENVOYEE = 'Envoyée';

export const NOTE_CONTINUEZ = 'Continuez à saisir : rien n\'est bloqué sans réseau. ';
export const NOTE_EMETTEUR = 'Ce poste émet les bons de livraison, leurs numéros restent sûrs. ';
export const NOTE_JAMAIS_EFFACE = 'Un refusé n\'est jamais effacé : il attend votre correction.';

export const AUCUN_REFUS = 'aucun refus';
export const AUCUN_ENVOI_ENCORE = 'aucun envoi encore';
export const SEPARATEUR = ' · ';

/** "refusé le 09/11/2026 à 10 h 52", "refusée …" for a feminine entry. */
export const refuseLe = (feminin: boolean, date: string, heure: string): string =>
  `${feminin ? 'refusée' : 'refusé'} le ${date} à ${heure}`;
export const rienNEstEncorePartiDe = (appareil: string): string => `Rien n'est encore parti de ${appareil}`;
export const plusRienNAttendSur = (appareil: string): string => `Plus rien n'attend sur ${appareil}`;
export const leJour = (date: string): string => `Le ${date}`;
/** When an entry was made: "09 h 10" today, else "08/11/2026, 09 h 10". */
export const saisieLe = (date: string | null, heure: string): string => (date === null ? heure : `${date}, ${heure}`);
export const saisieA = (quand: string): string => `saisie à ${quand}`;
export const refusesAuTelephone = (nombre: number): string => `${nombre} ${nombre > 1 ? 'refusés' : 'refusé'}`;
/** "dernier envoi à 10 h 38" today, "dernier envoi le 08/11/2026 à 10 h 38" another day. */
export const dernierEnvoi = (date: string | null, heure: string): string =>
  date === null ? `dernier envoi à ${heure}` : `dernier envoi le ${date} à ${heure}`;
