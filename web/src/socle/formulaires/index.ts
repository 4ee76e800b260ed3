// The behaviour every form and weighty gesture shares: keys, the guard against leaving a changed form,
// the landing after a save, the questions, typed dates, refused forms and segmented choices.
//
// What screens give the kit: a date field carries `data-date`; a refusal shows as an element announced as
// an alert (role "alert"), under its field as the help line of the field's `.f` group; a segmented choice is
// a `.seg` of buttons, the chosen one `on` or pressed. The three page-wide behaviours are installed once at
// the application's root, and `GardeDesSaisies` once under the router around the screens.
export { GardeDesSaisies } from './GardeDesSaisies';
export { useFormulaireAuClavier, type OptionsDeSaisie } from './useFormulaireAuClavier';
export { useEnregistrement, saisieEnregistree, type Enregistrement } from './enregistrement';
export { Touches, ctrlNMarche, type ProprietesTouches } from './Touches';
export { avecConfirmation, avecLigneSurlignee, useLigneApportee, type Confirmation } from './apport';
export { Encart, EncartConfirmation, type ProprietesEncart } from './Encart';
export { messageDeLEchec, Question, type ProprietesQuestion } from './Question';
export { QuestionAvecMotif, type ProprietesQuestionAvecMotif } from './QuestionAvecMotif';
export { AvertirEnQuittant } from './AvertirEnQuittant';
export { dateDepuisTexte, reecrireLesDates } from './dates';
export { suivreLesRefusDesFormulaires } from './refus';
export { unArretParGroupe } from './groupes';
export { Voile } from './modale';
export { Carte, Champ, Choix, ligneDuChamp, type ProprietesChamp } from './champs';
export { BarreDuFormulaire, EnTeteDuFormulaire } from './cadre';
export { type ErreurDeSection, type Section, useSection } from './useSection';
export { PiedDeSection } from './PiedDeSection';
