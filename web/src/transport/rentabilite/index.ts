export { Rentabilite } from './Rentabilite';
