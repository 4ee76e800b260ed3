// The behaviour every form and weighty gesture shares: keys, the guard against leaving a changed form,
// the landing after a save, the questions, typed dates, refused forms and segmented choices.
export { Question, type ProprietesQuestion } from './Question';
export { QuestionAvecMotif, type ProprietesQuestionAvecMotif } from './QuestionAvecMotif';
export { useEnregistrement, saisieEnregistree, type Enregistrement } from './enregistrement';
